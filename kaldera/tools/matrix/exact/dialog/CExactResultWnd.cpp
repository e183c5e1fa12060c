/*
 * Shows a report as a window of text controls that are laid out afresh for each report. LayOut
 * turns the report into control positions and a size in dialog units; LayOutReport maps these to
 * pixels and makes, reuses or drops controls by id. The first showing goes through Open, which
 * registers the template, creates the window, measures its frame and places it; later ones lay out
 * in place and then grow the window if needed. GrowToFit relies on the frame size that Open
 * stored. Copying works from the stored report, not from the controls.
 */
#include "CExactResultWnd.h"

#include "Accessibility.h"
#include "CPopupMenu.h"
#include "Clipboard.h"
#include "DialogTemplate.h"
#include "KeyboardTable.h"
#include "MenuTemplate.h"
#include "SystemMetrics.h"
#include "WindowPlacement.h"
#include "WindowTypes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMargin = 8;
constexpr int kLineHeight = 10;
constexpr int kRowPitch = 12;
constexpr int kCharWidth = 4; // dialog units of an average character
constexpr int kLineWidth = 300;

int TextWidth(const std::string& text) {
    // An estimate from the number of bytes, not a measurement: "-1/9" gives 4 * 4 = 16 units.
    return static_cast<int>(text.size()) * kCharWidth;
}

// The controls of a report (dialog units) and the client size they need.
struct CReportLayout {
    std::vector<DialogControl> controls;
    int width = 0;
    int height = 0;
};

CReportLayout LayOut(const CExactReport& report) {
    CReportLayout layout;
    auto& controls = layout.controls;
    controls.push_back(LText(report.heading, IDC_EXACT_HEADING, kMargin, kMargin,
                             std::max(TextWidth(report.heading), 40), kLineHeight));
    int y = kMargin + kRowPitch + 4;
    int gridWidth = 0;
    if (!report.cells.IsEmpty()) {
        int x = kMargin;
        for (int column = 0; column < report.cells.Columns(); ++column) {
            // A column is as wide as its widest text plus 4, and at least 16: with "-1/9" as the
            // longest, 16 + 4 = 20. Its cells share that width, so the right-aligned fractions end
            // on one edge.
            int width = 16;
            for (int row = 0; row < report.cells.Rows(); ++row) {
                width = std::max(width, TextWidth(report.cells.At(row, column)) + 4);
            }
            for (int row = 0; row < report.cells.Rows(); ++row) {
                controls.push_back(RText(report.cells.At(row, column),
                                         CExactResultWnd::CellId(row, column), x,
                                         y + row * kRowPitch, width, kLineHeight));
            }
            x += width + 8;
        }
        gridWidth = x - kMargin;
        y += report.cells.Rows() * kRowPitch + 6;
    }
    int width = std::max(gridWidth, 120);
    for (std::size_t k = 0; k < report.lines.size(); ++k) {
        // Long lines wrap within kLineWidth.
        const int textWidth = TextWidth(report.lines[k]);
        // A line takes the width reached so far, or more if its text needs it, up to kLineWidth.
        // The line count is a division rounded up: 90 characters need 360 units, so the width is
        // 300 and (360 + 299) / 300 = 2 lines. The width is at least 120, so the divisor is not
        // zero.
        const int lineWidth = std::min(std::max(textWidth, width), kLineWidth);
        const int lines = (textWidth + lineWidth - 1) / lineWidth;
        controls.push_back(LText(report.lines[k], CExactResultWnd::LineId(static_cast<int>(k)),
                                 kMargin, y, lineWidth, lines * kLineHeight));
        width = std::max(width, lineWidth);
        y += lines * kLineHeight + 4;
    }
    layout.width = width + 2 * kMargin;
    layout.height = y + kMargin;
    return layout;
}

// The window itself; its controls are made for each report (LayOutReport). Ctrl+C copies.
void RegisterWindowResources(const CReportLayout& layout) {
    // The size in the template depends on the report, so Open registers it anew before each
    // Create.
    RegisterDialogTemplate(
        DialogTemplate{IDD_EXACT_RESULT,
                       "Exact Result",
                       {0, 0, layout.width, layout.height},
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                       "MS Sans Serif",
                       8,
                       0,
                       {}});
    RegisterAcceleratorTable(
        AcceleratorTable{IDD_EXACT_RESULT, {{'C', FVIRTKEY | FCONTROL, ID_EDIT_COPY}}});
}

} // namespace

CExactResultWnd::CExactResultWnd()
    : CDialog(IDD_EXACT_RESULT), m_keys(std::make_unique<CKeyboardTable>()) {}

// Defined here, where CKeyboardTable is a complete type; the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
CExactResultWnd::~CExactResultWnd() = default;

void CExactResultWnd::ShowReport(const CExactReport& report, CWnd* owner) {
    m_report = report;
    if (IsOpen()) {
        // The layout goes first: GrowToFit reads the client size that it sets.
        LayOutReport();
        GrowToFit();
        return;
    }
    Open(owner);
}

void CExactResultWnd::Open(CWnd* owner) {
    // IsOpen is also false for a window that exists but is hidden; that one is destroyed and made
    // anew.
    if (IsWindow()) {
        DestroyWindow();
    }
    // These controls belonged to the old window. Left in the map, they would be taken by
    // LayOutReport for controls to reuse.
    m_controls.clear();
    RegisterWindowResources(LayOut(m_report));
    if (!Create(IDD_EXACT_RESULT, owner)) {
        return;
    }
    LayOutReport();
    const bool besideOwner = owner && owner->IsWindow();
    const CRect area = besideOwner ? owner->GetScreenWorkArea() : GetScreenWorkArea();
    // The window rectangle holds the frame around the client area, which still shows all of
    // itself; MoveWindow sizes the window within the frame.
    const CRect own = GetWindowRect();
    const CRect client = GetClientRect();
    m_frame = {own.Width() - client.Width(), own.Height() - client.Height()};
    const CSize size = FitWithin(own.Width(), own.Height(), area,
                                 {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
    // Beside the tool, so that both stay readable.
    const CRect placed = besideOwner ? PlaceBeside(owner->GetWindowRect(), size.cx, size.cy, area)
                                     : PlaceWithin(own.left, own.top, size, area);
    MoveWindow(placed.left, placed.top, placed.Width() - m_frame.cx, placed.Height() - m_frame.cy);
}

void CExactResultWnd::LayOutReport() {
    const CReportLayout layout = LayOut(m_report);
    const CRect client = MapDialogRect({0, 0, layout.width, layout.height});
    SetClientSize({client.Width(), client.Height()});
    std::map<int, std::unique_ptr<CWnd>> kept;
    for (const DialogControl& c : layout.controls) {
        const CRect rect = MapDialogRect({c.x, c.y, c.cx, c.cy});
        // The new entry starts out null, and both branches below fill it, so no id of the layout
        // is left without a control.
        std::unique_ptr<CWnd>& control = kept[c.id];
        if (auto old = m_controls.find(c.id); old != m_controls.end()) {
            control = std::move(old->second);
            if (control->GetWindowText() != c.text) {
                control->SetWindowText(c.text);
            }
            control->MoveWindow(rect);
        } else {
            control = std::make_unique<CWnd>();
            control->Create(c.className, c.text, c.style, rect, this, c.id);
        }
    }
    m_controls = std::move(kept); // the controls of the old report beyond the new one go
    // Each cell is read with its fraction and, as its description, its place and the
    // fraction in words.
    for (int row = 0; row < m_report.cellDescriptions.Rows(); ++row) {
        for (int column = 0; column < m_report.cellDescriptions.Columns(); ++column) {
            if (CWnd* cell = GetDlgItem(CellId(row, column))) {
                MarkAsTableCell(cell->GetSafeHwnd(), {});
                // Set for each report, since a reused control would otherwise keep the description
                // of the old fraction.
                cell->SetAccessibleDescription(m_report.cellDescriptions.At(row, column));
                // The column goes before the row here, the other way round from CellId and At.
                m_keys->AddCell(cell->GetSafeHwnd(), column, row);
            }
        }
    }
}

void CExactResultWnd::GrowToFit() {
    const CRect own = GetWindowRect();
    const CRect client = GetClientRect();
    const CRect area = GetScreenWorkArea();
    // The larger of the present size and what the new texts need is asked for, so a shorter report
    // does not shrink the window: at 400 wide, a client width of 300 and a frame of 8 still ask
    // for 400, while a client width of 500 asks for 508.
    const CSize size = FitWithin(std::max(own.Width(), client.Width() + m_frame.cx),
                                 std::max(own.Height(), client.Height() + m_frame.cy), area,
                                 {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
    // With no change of size the window is not moved at all, so it stays where the user put it.
    if (size.cx == own.Width() && size.cy == own.Height()) {
        return;
    }
    const CRect placed = PlaceWithin(own.left, own.top, size, area);
    MoveWindow(placed.left, placed.top, placed.Width() - m_frame.cx, placed.Height() - m_frame.cy);
}

bool CExactResultWnd::OnCommand(unsigned code, int id) {
    if (code == BN_CLICKED && id == ID_EDIT_COPY) {
        SetClipboardText(Text());
        return true;
    }
    return CDialog::OnCommand(code, id);
}

bool CExactResultWnd::OnContextMenu(CWnd*, CPoint screenPoint) {
    CPopupMenu menu;
    menu.AppendMenu(MF_STRING, ID_EDIT_COPY, "Copy");
    // The choice comes back as the return value, so the copy is made here and does not pass
    // through OnCommand.
    if (menu.TrackPopupMenu(screenPoint) == ID_EDIT_COPY) {
        SetClipboardText(Text());
    }
    return true;
}

CSize CExactResultWnd::FitWithin(int width, int height, const CRect& area, CSize scrollBars) {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return {width, height};
    }
    // One scroll bar can call for the other, because it takes room from the other side. With an
    // area of 800 x 600 and bars of 15 and 14, 1770 x 590 needs a horizontal bar, which makes the
    // height 604; that exceeds 600, so a vertical bar is needed too, and the result is cut to 800
    // x 600.
    const bool horizontalBar = width > area.Width();
    if (horizontalBar) {
        height += scrollBars.cy;
    }
    if (height > area.Height()) {
        width += scrollBars.cx;
        if (!horizontalBar && width > area.Width()) {
            height += scrollBars.cy;
        }
    }
    return {std::min(width, area.Width()), std::min(height, area.Height())};
}
