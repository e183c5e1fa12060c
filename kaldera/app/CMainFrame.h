#pragma once

#include "CFrameWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"

#include <functional>
#include <utility>

class CMenu;

// The main window: menu bar, toolbar and status bar over an empty client area. Its
// constructor sets up the F1 route (the registered help message and the key filter); its
// destructor removes it and ends the program's event loop. It deletes itself when its window
// is gone, so it is created with new.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    int OnCreate() override;
    void OnPaint(CDC& dc) override;
    // Closing, still on the screen: runs the closing action while this is the program's main
    // window.
    void OnDestroy() override;
    // What the application does as its main window closes (CSolverApp saves the settings).
    void SetClosingAction(std::function<void()> action) { m_closingAction = std::move(action); }

    // The Options pop-up (position 4 of the menu bar); check marks are set by position.
    CMenu* OptionsMenu();
    CToolBar& ToolBar() { return m_wndToolBar; }
    CStatusBar& StatusBar() { return m_wndStatusBar; }

    // Runs action once the window is on the screen: after its first paint has finished (at
    // once, through the event loop, if that has already happened).
    void AfterFirstPaint(std::function<void()> action);

private:
    bool m_painted = false;
    std::function<void()> m_afterFirstPaint;
    std::function<void()> m_closingAction;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

// The main window once created, for the settings' check marks; nullptr before and after.
CMainFrame* MainFrame();
