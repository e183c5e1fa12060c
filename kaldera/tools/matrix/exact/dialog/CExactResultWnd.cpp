#include "CExactResultWnd.h"

#include "DialogTemplate.h"
#include "SystemMetrics.h"
#include "WindowTypes.h"

#include <algorithm>

namespace {

// The window's rectangle at (x, y), moved into the work area where it would leave it (an
// empty area puts no bound).
CRect PlaceWithin(int x, int y, CSize size, const CRect& area) {
    if (area.Width() > 0 && area.Height() > 0) {
        x = std::max(area.left, std::min(x, area.right - size.cx));
        y = std::max(area.top, std::min(y, area.bottom - size.cy));
    }
    return {x, y, x + size.cx, y + size.cy};
}

constexpr int kMargin = 8;
constexpr int kLineHeight = 10;
constexpr int kRowPitch = 12;
constexpr int kCharWidth = 4; // dialog units of an average character
constexpr int kLineWidth = 300;

int TextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * kCharWidth;
}

DialogTemplate ReportTemplate(const CExactReport& report) {
    std::vector<DialogControl> controls;
    controls.push_back(LText(report.heading, IDC_EXACT_HEADING, kMargin, kMargin,
                             std::max(TextWidth(report.heading), 40), kLineHeight));
    int y = kMargin + kRowPitch + 4;
    int gridWidth = 0;
    if (!report.cells.IsEmpty()) {
        int x = kMargin;
        for (int column = 0; column < report.cells.Columns(); ++column) {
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
        const int lineWidth = std::min(std::max(textWidth, width), kLineWidth);
        const int lines = (textWidth + lineWidth - 1) / lineWidth;
        controls.push_back(LText(report.lines[k], CExactResultWnd::LineId(static_cast<int>(k)),
                                 kMargin, y, lineWidth, lines * kLineHeight));
        width = std::max(width, lineWidth);
        y += lines * kLineHeight + 4;
    }
    return DialogTemplate{IDD_EXACT_RESULT,
                          "Exact Result",
                          {0, 0, width + 2 * kMargin, y + kMargin},
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                          "MS Sans Serif",
                          8,
                          0,
                          std::move(controls)};
}

} // namespace

CExactResultWnd::CExactResultWnd() : CDialog(IDD_EXACT_RESULT) {}

void CExactResultWnd::ShowReport(const CExactReport& report, CWnd* owner) {
    if (IsWindow()) {
        DestroyWindow();
    }
    RegisterDialogTemplate(ReportTemplate(report));
    if (!Create(IDD_EXACT_RESULT, owner)) {
        return;
    }
    DescribeCells(report);
    const bool besideOwner = owner && owner->IsWindow();
    const CRect area = besideOwner ? owner->GetScreenWorkArea() : GetScreenWorkArea();
    // The window rectangle holds the frame around the client area, which still shows all of
    // itself; MoveWindow sizes the window within the frame.
    const CRect own = GetWindowRect();
    const CRect client = GetClientRect();
    const CSize frame{own.Width() - client.Width(), own.Height() - client.Height()};
    const CSize size = FitWithin(own.Width(), own.Height(), area,
                                 {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
    // Beside the tool, so that both stay readable.
    const CRect placed = besideOwner ? PlaceBeside(owner->GetWindowRect(), size.cx, size.cy, area)
                                     : PlaceWithin(own.left, own.top, size, area);
    MoveWindow(placed.left, placed.top, placed.Width() - frame.cx, placed.Height() - frame.cy);
}

void CExactResultWnd::DescribeCells(const CExactReport& report) {
    for (int row = 0; row < report.cellDescriptions.Rows(); ++row) {
        for (int column = 0; column < report.cellDescriptions.Columns(); ++column) {
            if (CWnd* cell = GetDlgItem(CellId(row, column))) {
                cell->SetAccessibleDescription(report.cellDescriptions.At(row, column));
            }
        }
    }
}

CSize CExactResultWnd::FitWithin(int width, int height, const CRect& area, CSize scrollBars) {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return {width, height};
    }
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

CRect CExactResultWnd::PlaceBeside(const CRect& tool, int width, int height, const CRect& area) {
    constexpr int kGap = 8;
    int x = tool.right + kGap;
    int y = tool.top;
    if (area.Width() > 0 && area.Height() > 0) {
        if (x + width > area.right) {
            x = tool.left - kGap - width;
        }
        if (x < area.left) {
            x = std::max(area.left, area.right - width);
        }
        y = std::max(area.top, std::min(y, area.bottom - height));
    }
    return {x, y, x + width, y + height};
}
