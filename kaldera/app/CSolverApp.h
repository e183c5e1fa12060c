#pragma once

#include "CWinApp.h"

class CMainFrame;

// The application object: start-up, the main-menu commands (tools, Graph Setup, About, the
// Options items, and the platform's print-setup and help commands), and the settings, which
// go back to the profile file as the main window closes, or from the destructor when that
// save failed or never came. Settings that cannot be saved are told once in a run: at start
// when the file cannot be read or written, else when the main window closes and the save then
// fails.
class CSolverApp : public CWinApp {
public:
    CSolverApp();
    ~CSolverApp() override;

    bool InitInstance() override;

    void OnToolCommand(int id);
    void OnAppAbout();
    void OnBackgroundStyle(int id);
    void OnPrintWeight(int id);
    // Options > Exact Row Reduction switches the setting; its check mark follows every change,
    // also one made in a tool's context menu.
    void OnExactRowReduction();

    // The select operations of the settings: store, and check the Options items that show it.
    void SelectBackgroundStyle(int style);
    void SelectPrintWeight(int weight);

    // The main window is closing (File > Exit, its close button, an end signal) and still on
    // the screen: saves the settings and, unless the session is ending, says so once when that
    // fails.
    void OnMainWindowClosing();

    // For tests: start without the modal banner.
    void SetShowBanner(bool show) { m_showBanner = show; }

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    CMainFrame* Frame() const;
    // Checks the Options items of the settings as they are now, unchecks the others.
    void CheckOptionsMenu();
    bool m_showBanner = true;
    bool m_toldSettingsUnsaved = false;
    bool m_settingsSaved = false; // by OnMainWindowClosing; the destructor then saves no more
};
