#pragma once

#include "CWinApp.h"

class CMainFrame;

// The application object: start-up, the main-menu commands (tools, Graph Setup, About, the
// Options items, and the platform's print-setup and help commands), and the settings, which
// its destructor writes back to the profile file.
class CSolverApp : public CWinApp {
public:
    CSolverApp();
    ~CSolverApp() override;

    bool InitInstance() override;

    void OnToolCommand(int id);
    void OnAppAbout();
    void OnBackgroundStyle(int id);
    void OnPrintWeight(int id);

    // The select operations of the settings: move the Options check mark and store.
    void SelectBackgroundStyle(int style);
    void SelectPrintWeight(int weight);

    // For tests: start without the modal banner.
    void SetShowBanner(bool show) { m_showBanner = show; }

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    CMainFrame* Frame() const;
    bool m_showBanner = true;
};
