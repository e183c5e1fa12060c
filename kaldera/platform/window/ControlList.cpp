/*
 * Takes a snapshot of a window's controls: id, kind, rectangle and text. ListChildControls walks
 * the direct children of the client area, without descending further, and derives kind and text by
 * casting to the known Qt classes. Widgets matching no edit, button or combo box count as Static.
 */
#include "ControlList.h"

#include "CDialogWidget.h"
#include "CWnd.h"
#include "ControlClass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

ControlKind KindOf(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget)) {
        return ControlKind::Edit;
    }
    if (qobject_cast<const QAbstractButton*>(widget)) {
        return ControlKind::Button;
    }
    if (qobject_cast<const QComboBox*>(widget)) {
        return ControlKind::ComboBox;
    }
    return ControlKind::Static;
}

QString TextOf(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // A widget without this property gives an invalid value, which turns into an empty string.
    return widget->property("text").toString();
}

} // namespace

ControlKind ControlKindOf(const CWnd& control) {
    // A destroyed window has a null widget; qobject_cast passes null through, so the result is
    // Static.
    return KindOf(control.GetSafeHwnd());
}

std::vector<CControlInfo> ListChildControls(const CWnd& window) {
    std::vector<CControlInfo> controls;
    QWidget* top = window.GetSafeHwnd();
    if (!top) {
        return controls;
    }
    const QWidget* client = ClientArea(top);
    for (const QObject* child : client->children()) {
        if (!child->isWidgetType()) {
            continue;
        }
        const auto* widget = static_cast<const QWidget*>(child);
        // isHidden looks at the widget's own state, so controls already shown inside a dialog that
        // is not yet on screen are still listed.
        if (widget->isHidden()) {
            continue;
        }
        const QRect r = widget->geometry();
        // QRect's right() is left + width - 1, so a control at x 10 and 50 wide reports 59; adding
        // 1 gives the exclusive edge 60.
        controls.push_back(CControlInfo{ControlId(widget), KindOf(widget),
                                        CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                        TextOf(widget).toStdString()});
    }
    return controls;
}
