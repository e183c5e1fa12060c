#pragma once

#include "CWinThread.h"
#include "Help.h"

class CWnd;

// The application object (its main window in CWinThread): start-up (InitInstance), the event loop
// (Run), the end (ExitInstance) and the standard commands the program's map may bind: print setup,
// help index, help on help, context help, help.
class CWinApp : public CWinThread {
public:
    CWinApp();
    ~CWinApp() override;

    // Creates the QApplication, sets the layer up (InitPlatform), calls InitInstance and,
    // when it succeeds, runs the event loop until the main window closes; then ExitInstance.
    // Returns the exit code.
    int Run(int argc, char** argv);

    virtual bool InitInstance();
    virtual int ExitInstance();

    void OnFilePrintSetup();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnContextHelp();
    void OnHelp();
    void WinHelp(unsigned long data, unsigned command = HELP_CONTEXT);
};

CWinApp* AfxGetApp();
