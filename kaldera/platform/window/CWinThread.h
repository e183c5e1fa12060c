#pragma once

#include "CCmdTarget.h"

class CWnd;

// The part of the application object that the layer's windows see: its command map, which a
// frame hands the commands its own map left, and its main window, the owner of last resort
// for dialogs. CWinApp builds on it; the windows include this header, never the
// application's, so the application stays above them.
class CWinThread : public CCmdTarget {
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;
};

// The application object as the windows see it, or nullptr when there is none (the layer's
// tests without one).
CWinThread* AfxGetThread();
// The main window (the application's m_pMainWnd), or nullptr.
CWnd* AfxGetMainWnd();
