// The tool dialogs' context menu and the texts it copies.
#include "CToolDialog.h"

#include "CPopupMenu.h"
#include "Clipboard.h"
#include "ControlList.h"
#include "ResultSheet.h"

#include <algorithm>

namespace {

// Whether the middle of rect lies in one of the areas.
bool InAnyArea(const std::vector<CRect>& areas, const CRect& rect) {
    const CPoint middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return std::any_of(areas.begin(), areas.end(),
                       [&](const CRect& area) { return area.PtInRect(middle); });
}

} // namespace

std::vector<CRect> CToolDialog::ResultRects() const {
    std::vector<CRect> rects;
    for (const DialogRect& area : ResultAreas()) {
        rects.push_back(MapDialogRect(area));
    }
    if (rects.empty()) {
        rects.push_back(GetClientRect());
    }
    return rects;
}

bool CToolDialog::IsResultControl(const CWnd& control) const {
    const int id = control.GetDlgCtrlID();
    const std::vector<CRect> areas = ResultRects();
    for (const CControlInfo& info : ListChildControls(*this)) {
        if (info.id == id && info.kind == ControlKind::Static && InAnyArea(areas, info.rect)) {
            return true;
        }
    }
    return false;
}

std::string CToolDialog::ResultsText() const {
    std::string text = GetWindowText() + "\n";
    if (const std::string equation = ResultsEquation(); !equation.empty()) {
        text += equation + "\n";
    }
    std::vector<CSheetCell> cells;
    const std::vector<CRect> areas = ResultRects();
    for (const CControlInfo& info : ListChildControls(*this)) {
        const bool shown = info.kind == ControlKind::Static ||
                           (info.kind == ControlKind::Edit && ResultsIncludeFields()) ||
                           (info.kind == ControlKind::ComboBox && ResultsIncludeLists());
        // An empty control counts when it has an id: a result the tool writes, empty for now,
        // holds its place in its row. An empty static without one is a frame or a spacer.
        const bool holdsPlace = !info.text.empty() || info.id >= 0;
        if (shown && holdsPlace && InAnyArea(areas, info.rect)) {
            cells.push_back({info.rect, info.text});
        }
    }
    return text + LayOutSheet(std::move(cells));
}

bool CToolDialog::OnContextMenu(CWnd* control, CPoint screenPoint) {
    // Any edit control, a field of the table or a cell a matrix grid made at run time, keeps
    // its own editing items first.
    const bool onEdit = control && ControlKindOf(*control) == ControlKind::Edit;
    const bool onResult = control && !onEdit && IsResultControl(*control);
    CPopupMenu menu(onEdit ? control : nullptr);
    if (onEdit) {
        menu.AppendMenu(MF_SEPARATOR);
    }
    if (onResult) {
        menu.AppendMenu(MF_STRING, ID_EDIT_COPY, "Copy");
    }
    menu.AppendMenu(MF_STRING, IDM_COPY_RESULTS, "Copy Results");
    AppendContextMenuItems(menu);
    switch (const int command = menu.TrackPopupMenu(screenPoint)) {
    case 0:
        break;
    case ID_EDIT_COPY:
        SetClipboardText(control->GetWindowText());
        break;
    case IDM_COPY_RESULTS:
        SetClipboardText(ResultsText());
        break;
    default:
        OnContextMenuCommand(command);
        break;
    }
    return true;
}
