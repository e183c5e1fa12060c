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
#include <cstdlib>
#include <utility>

namespace {

constexpr int kPrintSizeMenuPosition = 2;
constexpr char kDocumentName[] = "DEDIRAZI";

// The mouse tip shows once the mouse has rested this long over the plot area.
constexpr unsigned kTipTimer = 1;
constexpr unsigned kTipDelayMs = 400;
constexpr int kTipControlId = 1002;
// Applies the zoom the wheel turned to once the events queued now are handled: fast turning
// changes the settings and repaints once, to where the last notch took it.
constexpr unsigned kZoomTimer = 2;
// What a screen reader calls the plot area.
constexpr char kPlotAreaName[] = "Plot";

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
    // Not the tool's own title, which the tool's dialog behind it has too.
    SetWindowText(PlotTitle(m_description) + ": plot");
    SetPrintSizeCheck(PrintSize);
    ShowFinePlotCheck();
    UpdateAccessibility();
    return true;
}

void CPlotWnd::SetPrintSizeCheck(int value) {
    if (CMenu* menu = GetMenu()) {
        if (CMenu* sizes = menu->GetSubMenu(kPrintSizeMenuPosition)) {
            sizes->CheckMenuItem(static_cast<unsigned>(PrintSizeMenuPosition(PrintSize)),
                                 MF_BYPOSITION | MF_UNCHECKED);
            sizes->CheckMenuItem(static_cast<unsigned>(PrintSizeMenuPosition(value)),
                                 MF_BYPOSITION | MF_CHECKED);
        }
    }
    PrintSize = value;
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
    state.finePlot = FinePlot;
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
    GraphState().finePlot = FinePlot;
    PrintPlotPage(GraphState(), m_description, dc, PrintSize);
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
        KillTimer(kZoomTimer);
        if (m_pendingZoom) {
            const CGraphState zoom = *m_pendingZoom;
            m_pendingZoom.reset();
            ApplyZoom(zoom);
        }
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

bool CPlotWnd::OnMouseWheel(unsigned, int delta, CPoint point) {
    if (!PlotArea().PtInRect(point)) {
        return false;
    }
    // Turned by whole notches; a finer wheel adds up to them.
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder -= notches * WHEEL_DELTA;
    if (notches != 0) {
        if (!m_pendingZoom) {
            m_pendingZoom = GraphState();
        }
        for (int i = 0; i < std::abs(notches); ++i) {
            StepZoom(*m_pendingZoom, notches > 0 ? 1 : -1);
        }
        SetTimer(kZoomTimer, 0);
    }
    return true;
}

bool CPlotWnd::OnKeyDown(unsigned key, unsigned flags) {
    const CReadoutColumns columns = ReadoutColumns(m_paintedState);
    switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
        StepZoomBy(1);
        return true;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        StepZoomBy(-1);
        return true;
    case VK_HOME:
        // Home alone is the zoom's home; Ctrl+Home the read-out's, as End is.
        if (flags & MK_CONTROL) {
            MoveReadout(columns.first);
        } else {
            StepZoomBy(0);
        }
        return true;
    case VK_END:
        MoveReadout(columns.last);
        return true;
    case VK_LEFT:
        MoveReadout(ReadoutColumn() - columns.step);
        return true;
    case VK_RIGHT:
        MoveReadout(ReadoutColumn() + columns.step);
        return true;
    default:
        return false;
    }
}

void CPlotWnd::StepZoomBy(int direction) {
    CGraphState zoom = m_pendingZoom.value_or(GraphState());
    m_pendingZoom.reset();
    KillTimer(kZoomTimer);
    if (direction == 0) {
        ResetZoom(zoom);
    } else {
        StepZoom(zoom, direction);
    }
    ApplyZoom(zoom);
}

void CPlotWnd::ApplyZoom(const CGraphState& zoom) {
    CGraphState& state = GraphState();
    if (state.zoom == zoom.zoom && state.zoomIn == zoom.zoomIn) {
        return;
    }
    state.zoom = zoom.zoom;
    state.zoomIn = zoom.zoomIn;
    for (CPlotWnd* plot : OpenPlotWindows()) {
        plot->UpdateAccessibility();
        plot->FocusClientElement(ZoomText(state));
        plot->Redraw();
    }
}

int CPlotWnd::ReadoutColumn() const {
    return ReadoutColumnNear(m_paintedState, m_readoutX);
}

void CPlotWnd::MoveReadout(int column) {
    const CReadoutColumns columns = ReadoutColumns(m_paintedState);
    if (!m_painted || columns.first > columns.last) {
        return;
    }
    column = std::clamp(column, columns.first, columns.last);
    const std::optional<double> x = SampleAtColumn(m_paintedState, column);
    if (!x) {
        return;
    }
    const std::string text = ReadoutText(m_paintedState, m_description, *x);
    if (column == ReadoutColumn() && text == m_tipText) {
        return; // at the end already, as shown and told
    }
    m_readoutX = *x;
    // The tip stands beside the point, at the middle of the plot area's height.
    const CRect area = PlotArea();
    ShowTip(text, CPoint{column, area.top + area.Height() / 2});
    FocusClientElement(text);
}

std::string CPlotWnd::AccessibleDescription() const {
    std::vector<std::string> names;
    const std::size_t count = std::min<std::size_t>(m_description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        const CPlotCurveDescription& curve = m_description.curves[k];
        if (curve.evaluate && (!curve.enabled || curve.enabled())) {
            names.push_back(k < m_description.legend.size() ? m_description.legend[k] : "F(x)");
        }
    }
    std::string text = ZoomText(GraphState()) + ". " + (names.size() == 1 ? "Curve: " : "Curves: ");
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : ", ") + names[i];
    }
    if (m_description.equationText) {
        text += ". " + m_description.equationText();
    }
    return text;
}

void CPlotWnd::UpdateAccessibility() {
    if (!IsWindow()) {
        return;
    }
    const std::string description = AccessibleDescription();
    SetClientAccessibility(ROLE_SYSTEM_CHART, kPlotAreaName, description);
    SetAccessibleDescription(description);
}

void CPlotWnd::ShowFinePlotCheck() {
    if (CMenu* menu = GetMenu()) {
        menu->CheckMenuItem(ID_GRAPH_FINE_PLOT,
                            MF_BYCOMMAND | (FinePlot ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CPlotWnd::OnFinePlot() {
    FinePlot = FinePlot ? 0 : 1;
    for (CPlotWnd* plot : OpenPlotWindows()) {
        plot->ShowFinePlotCheck();
        plot->Redraw();
    }
}
