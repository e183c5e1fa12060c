/*
 * Sets several matrix grids side by side on a parent window, and finds the rectangles of a result
 * grid's frame and a status control among a dialog's children.
 */
#include "CMatrixGridRow.h"

#include "ControlList.h"

void BuildGridRow(CWnd& parent, int top, const std::vector<CGridInRow>& grids,
                  const GridRowSpread& spread) {
    std::vector<int> widths;
    for (const CGridInRow& member : grids) {
        widths.push_back(
            member.grid->MeasureSize(member.columns, member.rows, member.title.has_value()).cx);
    }
    const std::vector<int> lefts = spread(parent.GetClientRect().Width(), widths);
    // Only the first left decides the shift, and each grid gets the same one, so the gaps chosen
    // by spread are kept. The empty test guards front().
    const int shift = lefts.empty() ? 0 : GridRowShift(lefts.front());
    // Stops at the shorter list: a grid for which spread gave no left is not created.
    for (std::size_t i = 0; i < grids.size() && i < lefts.size(); ++i) {
        const CGridInRow& member = grids[i];
        member.grid->SetOrigin(lefts[i] + shift, top);
        if (member.title) {
            member.grid->Create(&parent, member.columns, member.rows, false, *member.title);
        } else {
            member.grid->Create(&parent, member.columns, member.rows, false);
        }
    }
}

std::vector<CRect> GridResultRects(const CWnd& dialog, const CMatrixGridBase& result,
                                   int statusId) {
    std::vector<CRect> rects;
    const int frameId = result.Frame() ? result.Frame()->GetDlgCtrlID() : -1;
    for (const CControlInfo& control : ListChildControls(dialog)) {
        if (control.id == frameId || control.id == statusId) {
            rects.push_back(control.rect);
        }
    }
    return rects;
}
