#include "CPlotWnd.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "GraphSettings.h"
#include "PlotDrawing.h"
#include "PlotMenuIds.h"
#include "PlotPrinting.h"
#include "PlotText.h"
#include "PlotTip.h"

#include "CMenu.h"
#include "CPrinterDC.h"
#include "CWinApp.h"
#include "Cursor.h"
#include "FrameIds.h"
#include "MessageBox.h"
#include "Picture.h"
#include "PrintDialogs.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPrintSizeMenuPosition = 2;
constexpr char kDocumentName[] = "DEDIRAZI";

// The mouse tip shows once the mouse has rested this long over the plot area.
constexpr unsigned kTipTimer = 1;
constexpr unsigned kTipDelayMs = 400;
constexpr int kTipControlId = 1002;

// Every plot window object, alive or closed.
std::vector<CPlotWnd*>& PlotWindows() {
    static std::vector<CPlotWnd*> windows;
    return windows;
}

// Shows the hourglass while something long is drawn, then the cursor shown before.
class CWaitCursor {
public:
    CWaitCursor() : m_previous(SetCursor(LoadStandardCursor(IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_previous); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

// Keeps a shown child window (the mouse tip) hidden while a picture of its parent is taken,
// then shows it again; nothing for a window that is not shown.
class CHiddenForPicture {
public:
    explicit CHiddenForPicture(CWnd* window)
        : m_window(window && window->IsWindowVisible() ? window : nullptr) {
        if (m_window) {
            m_window->ShowWindow(SW_HIDE);
        }
    }
    ~CHiddenForPicture() {
        if (m_window) {
            m_window->ShowWindow(SW_SHOW);
        }
    }
    CHiddenForPicture(const CHiddenForPicture&) = delete;
    CHiddenForPicture& operator=(const CHiddenForPicture&) = delete;

private:
    CWnd* m_window;
};

} // namespace

const MessageMap CPlotWnd::s_messageMap{
    &CDialog::s_messageMap,
    {
        ::OnCommand(ID_PLOT_PRINT, &CPlotWnd::OnFilePrint),
        ::OnCommand(ID_FILE_PRINT_SETUP, &CPlotWnd::OnPrintSetup),
        ::OnCommand(ID_GRAPH_SETUP, &CPlotWnd::OnGraphSetup),
        ::OnCommand(ID_GRAPH_FINE_PLOT, &CPlotWnd::OnFinePlot),
        ::OnCommand(ID_PLOT_SAVE_PICTURE, &CPlotWnd::OnSavePicture),
        ::OnCommand(ID_PLOT_COPY_PICTURE, &CPlotWnd::CopyPicture),
        OnCommandRange(FirstPrintSizeCommand, FirstPrintSizeCommand + PrintSizeCommandCount - 1,
                       &CPlotWnd::OnPrintSize),
    }};

CPlotWnd::CPlotWnd(CWnd* owner, CPlotDescription description)
    : CDialog(IDD_PLOT_WINDOW), m_owner(owner), m_description(std::move(description)) {
    m_alive = true;
    PlotWindows().push_back(this);
    // No parent: the main window becomes the owner, so the plot stays usable while its
    // modal tool disables everything else.
    Create(IDD_PLOT_WINDOW, nullptr);
}

CPlotWnd::~CPlotWnd() {
    HideTip();
    PlotCaption().Release(this);
    std::erase(PlotWindows(), this);
}

std::vector<CPlotWnd*> OpenPlotWindows() {
    std::vector<CPlotWnd*> open;
    for (CPlotWnd* plot : PlotWindows()) {
        if (plot->IsWindow()) {
            open.push_back(plot);
        }
    }
    return open;
}

bool CPlotWnd::OnInitDialog() {
    SetWindowText(PlotTitle(m_description));
    // The tool's dialog behind the plot has the same title: a screen reader names the
    // window for what it is.
    SetAccessibleName(PlotTitle(m_description) + ": plot");
    SetPrintSizeCheck(RunSettings().PrintSize);
    ShowFinePlotCheck();
    UpdateAccessibility();
    return true;
}

void CPlotWnd::SetPrintSizeCheck(int value) {
    if (CMenu* menu = GetMenu()) {
        if (CMenu* sizes = menu->GetSubMenu(kPrintSizeMenuPosition)) {
            sizes->CheckMenuItem(
                static_cast<unsigned>(PrintSizeMenuPosition(RunSettings().PrintSize)),
                MF_BYPOSITION | MF_UNCHECKED);
            sizes->CheckMenuItem(static_cast<unsigned>(PrintSizeMenuPosition(value)),
                                 MF_BYPOSITION | MF_CHECKED);
        }
    }
    RunSettings().PrintSize = value;
}

void CPlotWnd::OnPrintSize(int id) {
    SetPrintSizeCheck(PrintSizeOfCommand(id));
}

void CPlotWnd::Close() {
    m_alive = false;
    if (IsWindow()) {
        DestroyWindow();
    }
}

void CPlotWnd::Activate() {
    SetActiveWindow();
    if (m_description.plotButtonRedraws) {
        Invalidate(true);
    } else {
        SetFocus();
    }
}

void CPlotWnd::Redraw() {
    Invalidate(true);
}

void CPlotWnd::Destroy() {
    Close();
}

void CPlotWnd::OnOK() {
    Close();
}

void CPlotWnd::OnCancel() {
    Close();
}

void CPlotWnd::OnDestroy() {
    KillTimer(kTipTimer);
    KillTimer(kZoomTimer);
    m_pendingZoom.reset();
    m_tip.reset();
    PlotCaption().Release(this);
    m_alive = false;
    CDialog::OnDestroy();
}

CRect CPlotWnd::PlotArea() const {
    CRect area = GetClientRect();
    area.top += PlotCaptionHeight;
    return area;
}

void CPlotWnd::OnPaint(CDC& dc) {
    const CRect client = GetClientRect();
    PlotCaption().Show(
        this, CRect{client.left, client.top, client.right, client.top + PlotCaptionHeight});
    CGraphState& state = GraphState();
    state.finePlot = RunSettings().FinePlot;
    {
        CWaitCursor wait;
        PaintPlot(state, m_description, dc, client);
    }
    m_paintedState = state;
    m_painted = true;
    ++m_paintCount;
    UpdateAccessibility();
    // Setting the strip's text repaints the strip, and with it the window below it: only a
    // new text is set, or every paint would ask for the next one.
    const std::string equation =
        m_description.equationText ? m_description.equationText() : std::string();
    if (PlotCaption().GetText() != equation) {
        PlotCaption().SetText(equation);
    }
}

void CPlotWnd::OnSize(int, int, int) {
    Invalidate(true);
}

void CPlotWnd::OnMove(int, int) {
    Invalidate(true);
}

void CPlotWnd::OnGraphSetup() {
    GraphSetupDlg().DoModal();
    Invalidate(true);
}

void CPlotWnd::OnPrintSetup() {
    // Routed on to the application, which owns the program-wide printer set-up.
    if (CWinApp* app = AfxGetApp()) {
        app->OnFilePrintSetup();
    } else {
        ShowPrintSetupDialog(this);
    }
}

void CPlotWnd::OnFilePrint() {
    CPrintDialog dialog(nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
    if (dc) {
        PrintOn(*dc);
    }
}

bool CPlotWnd::PrintOn(CPrinterDC& dc) {
    CWaitCursor wait;
    if (dc.StartDoc(kDocumentName) <= 0) {
        return false;
    }
    dc.StartPage();
    GraphState().finePlot = RunSettings().FinePlot;
    PrintPlotPage(GraphState(), m_description, dc, RunSettings().PrintSize);
    if (dc.EndPage() > 0) {
        return dc.EndDoc() > 0;
    }
    // The page failed: the document is not ended, only dropped.
    dc.AbortDoc();
    return false;
}

void CPlotWnd::OnSavePicture() {
    const std::string path = ShowSavePictureDialog(this);
    if (!path.empty()) {
        SavePicture(path);
    }
}

bool CPlotWnd::SavePicture(const std::string& path) {
    bool written = false;
    {
        // The picture is the plot: the mouse tip over it stays out.
        const CHiddenForPicture hidden(m_tip.get());
        written = SaveWindowPicture(*this, path, PictureFormatOfFile(path));
    }
    if (written) {
        return true;
    }
    MessageBox(this, "The picture could not be written to " + path + ".", "Save Picture",
               MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CPlotWnd::CopyPicture() {
    const CHiddenForPicture hidden(m_tip.get());
    CopyWindowPicture(*this);
}

void CPlotWnd::OnMouseMove(unsigned, CPoint point) {
    if (point == m_mouse && m_tip) {
        return;
    }
    m_mouse = point;
    HideTip();
    if (PlotArea().PtInRect(point)) {
        SetTimer(kTipTimer, kTipDelayMs);
    } else {
        KillTimer(kTipTimer);
    }
}

void CPlotWnd::OnTimer(unsigned id) {
    if (id == kTipTimer) {
        KillTimer(kTipTimer);
        if (m_painted && IsWindow()) {
            ShowTip(PlotTipText(m_paintedState, m_description, PlotArea(), m_mouse), m_mouse);
        }
    } else if (id == kZoomTimer) {
        ApplyPendingZoom();
    } else {
        CDialog::OnTimer(id);
    }
}

void CPlotWnd::ShowTip(const std::string& text, CPoint at) {
    HideTip();
    if (text.empty() || !IsWindow()) {
        return;
    }
    m_tipText = text;
    // Sized for the dialog font, placed beside the point and kept inside the window.
    const CSize unit = DialogBaseUnits();
    const int width = static_cast<int>(m_tipText.size()) * unit.cx + 8;
    const int height = unit.cy + 6;
    const CRect client = GetClientRect();
    int x = at.x + 12;
    int y = at.y + 16;
    if (x + width > client.right) {
        x = std::max(0, client.right - width);
    }
    if (y + height > client.bottom) {
        y = std::max(0, at.y - height - 4);
    }
    m_tip = std::make_unique<CWnd>();
    m_tip->Create("static", m_tipText, WS_CHILD | WS_VISIBLE | WS_BORDER | SS_LEFTNOWORDWRAP,
                  CRect{x, y, x + width, y + height}, this, kTipControlId);
}

void CPlotWnd::HideTip() {
    m_tipText.clear();
    if (m_tip) {
        m_tip->DestroyWindow();
        m_tip.reset();
    }
}

void CPlotWnd::ShowFinePlotCheck() {
    if (CMenu* menu = GetMenu()) {
        menu->CheckMenuItem(ID_GRAPH_FINE_PLOT,
                            MF_BYCOMMAND | (RunSettings().FinePlot ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CPlotWnd::OnFinePlot() {
    RunSettings().FinePlot = RunSettings().FinePlot ? 0 : 1;
    for (CPlotWnd* plot : OpenPlotWindows()) {
        plot->ShowFinePlotCheck();
        plot->Redraw();
    }
}
