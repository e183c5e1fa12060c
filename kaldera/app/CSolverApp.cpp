#include "CSolverApp.h"

#include "CAboutDlg.h"
#include "CDialog.h"
#include "CFrameStatic.h"
#include "CMainFrame.h"
#include "CMenu.h"
#include "CSplashWnd.h"
#include "CommandIds.h"
#include "Cursor.h"
#include "EndSignals.h"
#include "MessageBox.h"
#include "Platform.h"
#include "RunSettings.h"
#include "Settings.h"
#include "StringLoader.h"
#include "StringTable.h"
#include "ToolTable.h"

namespace {

HCURSOR g_arrowCursor = 0;
HCURSOR g_waitCursor = 0;

} // namespace

const MessageMap CSolverApp::s_messageMap{
    &CWinApp::s_messageMap,
    {
        OnCommandRange(ID_CALCULUS_CHAIN_RULE, ID_MISC_GRAPH_SETUP, &CSolverApp::OnToolCommand),
        OnCommand(ID_APP_ABOUT, &CSolverApp::OnAppAbout),
        OnCommandRange(ID_OPTIONS_PLAIN_GRAY, ID_OPTIONS_PATTERN4, &CSolverApp::OnBackgroundStyle),
        OnCommandRange(ID_OPTIONS_NORMAL_PRINT, ID_OPTIONS_EXTRA_BOLD_PRINT,
                       &CSolverApp::OnPrintWeight),
        OnCommand(ID_OPTIONS_EXACT_ROW_REDUCTION, &CSolverApp::OnExactRowReduction),
        OnCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
        OnCommand(ID_HELP_INDEX, &CWinApp::OnHelpIndex),
        OnCommand(ID_DEFAULT_HELP, &CWinApp::OnHelpIndex),
        OnCommand(ID_HELP_USING, &CWinApp::OnHelpUsing),
        OnCommand(ID_CONTEXT_HELP, &CWinApp::OnContextHelp),
        OnCommand(ID_HELP, &CWinApp::OnHelp),
    }};

CSolverApp::CSolverApp() = default;

CSolverApp::~CSolverApp() {
    SetExactRowReductionListener({});
    // Every end saves: a run whose main window never closed saves here, and a save that failed
    // as the main window closed is tried once more, so that a file the user made writable
    // while the message showed still gets the choices.
    if (!m_settingsSaved) {
        SaveSettings();
    }
}

CMainFrame* CSolverApp::Frame() const {
    return MainFrame();
}

bool CSolverApp::InitInstance() {
    // The layer shows menu prompts and titles from the program's string table.
    SetStringLoader([](int id) { return std::string(LoadResString(static_cast<unsigned>(id))); });
    SetAppTitle(LoadResString(IDS_APP_TITLE));
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    SetDesktopEntryName("kaldera");

    auto* frame = new CMainFrame; // deletes itself when its window is gone
    frame->SetClosingAction([this] { OnMainWindowClosing(); });
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        return false;
    }
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWNORMAL);
    frame->UpdateWindow();

    g_arrowCursor = LoadStandardCursor(IDC_ARROW);
    g_waitCursor = LoadStandardCursor(IDC_WAIT);

    if (!RegisterCustomStatic()) {
        AfxMessageBox("Fail to register Windows Class", MB_ICONEXCLAMATION);
        return false;
    }

    SetExactRowReductionListener([this] { CheckOptionsMenu(); });
    const bool readable = LoadSettings([this](int style) { SelectBackgroundStyle(style); },
                                       [this](int weight) { SelectPrintWeight(weight); });
    CheckOptionsMenu(); // also for the settings the file did not hold
    if (!readable) {
        m_toldSettingsUnsaved = true;
        AfxMessageBox(kUnreadableSettingsMessage, MB_ICONEXCLAMATION);
    } else if (!SettingsWritable()) {
        m_toldSettingsUnsaved = true;
        AfxMessageBox(UnwritableSettingsMessage(), MB_ICONEXCLAMATION);
    }

    if (m_showBanner) {
        // The banner comes over the main window once that is on the screen, so that the
        // window shows without waiting for the banner to be built.
        frame->AfterFirstPaint([] {
            CSplashWnd banner;
            banner.DoModal();
        });
    }
    return true;
}

void CSolverApp::OnMainWindowClosing() {
    m_settingsSaved = SaveSettings();
    if (m_settingsSaved || m_toldSettingsUnsaved || EndSignalClosing()) {
        return;
    }
    m_toldSettingsUnsaved = true;
    AfxMessageBox(UnsavedSettingsMessage(), MB_ICONEXCLAMATION);
}

void CSolverApp::OnToolCommand(int id) {
    RunToolCommand(id);
}

void CSolverApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CSolverApp::SelectBackgroundStyle(int style) {
    RunSettings().BackgroundStyle = style;
    CheckOptionsMenu();
}

void CSolverApp::SelectPrintWeight(int weight) {
    RunSettings().PrintWeight = weight;
    CheckOptionsMenu();
}

void CSolverApp::CheckOptionsMenu() {
    CMenu* options = Frame() ? Frame()->OptionsMenu() : nullptr;
    if (!options) {
        return;
    }
    const auto check = [options](int position, bool on) {
        options->CheckMenuItem(static_cast<unsigned>(position),
                               MF_BYPOSITION | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    for (int style = 0; IsBackgroundStyle(style); ++style) {
        check(kPlainGrayPosition + style, style == RunSettings().BackgroundStyle);
    }
    for (const int weight : {400, 700, 900}) {
        check(PrintWeightPosition(weight), weight == RunSettings().PrintWeight);
    }
    check(kExactRowReductionPosition, RunSettings().ExactRowReduction != 0);
}

void CSolverApp::OnBackgroundStyle(int id) {
    SelectBackgroundStyle(id - ID_OPTIONS_PLAIN_GRAY);
}

void CSolverApp::OnExactRowReduction() {
    SelectExactRowReduction(RunSettings().ExactRowReduction ? 0 : 1);
}

void CSolverApp::OnPrintWeight(int id) {
    static constexpr int kWeights[] = {400, 700, 900};
    // The range in the message map keeps the index within 0 to 2; Bold Print is one past Normal
    // Print and gives 700.
    SelectPrintWeight(kWeights[id - ID_OPTIONS_NORMAL_PRINT]);
}
