#include "Accessibility.h"

#include "AccessibleEvents.h"
#include "AccessibleMarks.h"
#include "AssistiveTechnology.h"
#include "ClientObjectAccessible.h"
#include "ComboBoxAccessible.h"
#include "FrameAccessible.h"
#include "HelpTextAccessible.h"
#include "SpokenChanges.h"

#include "ControlClass.h"
#include "DialogTemplate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

constexpr const char* kFrameWindowProperty = "kalderaFrameWindow";
// Set on a cell of a display grid: its place ("Result, row 0, column 1").
constexpr const char* kCellPlaceProperty = "kalderaCellPlace";
// Set on an indicator; its value is the indicator's state.
constexpr const char* kIndicatorOnProperty = "kalderaIndicatorOn";

// A painted static text: read like a label.
class CStaticTextAccessible : public QAccessibleWidget {
public:
    explicit CStaticTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return widget()->property(kCellPlaceProperty).isValid() ? QAccessible::Cell
                                                                : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        const QString value = widget()->property("text").toString();
        const QVariant place = widget()->property(kCellPlaceProperty);
        switch (t) {
        case QAccessible::Name:
            if (place.isValid() && !place.toString().isEmpty()) {
                return place.toString() + QStringLiteral(", ") +
                       (value.isEmpty() ? QStringLiteral("blank") : value);
            }
            return widget()->accessibleName().isEmpty() ? value : widget()->accessibleName();
        case QAccessible::Value:
            return value;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The announcer of the texts that change: a notification named by its message.
class CAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit CAnnouncerAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->property("text").toString()
                                      : QAccessibleWidget::text(t);
    }
};

// A status bar indicator: named by what it indicates and its state ("Caps Lock off", which is
// what a screen reader reads of a status bar), with the state as value and description.
class CIndicatorAccessible : public QAccessibleWidget {
public:
    explicit CIndicatorAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName() + u' ' + StateText(widget());
        case QAccessible::Value:
        case QAccessible::Description:
            return StateText(widget());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    static QString StateText(const QWidget* indicator) {
        return indicator->property(kIndicatorOnProperty).toBool() ? QStringLiteral("on")
                                                                  : QStringLiteral("off");
    }
};

// A radio button. The layer groups radio buttons itself (by WS_GROUP), so Qt's own
// interface, which takes a button that is not exclusive by parent for a check box, does not
// serve.
class CRadioButtonAccessible : public QAccessibleWidget {
public:
    explicit CRadioButtonAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName().isEmpty() ? WithoutMnemonic(Button()->text())
                                                        : widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled()) {
                Button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A message box as a dialog named by its caption; its message is its description, so that a
// screen reader reads it out with the window.
class CMessageBoxAccessible : public QAccessibleWidget {
public:
    explicit CMessageBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return static_cast<const QMessageBox*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// The role of a top-level window of the layer, or nothing for windows Qt describes itself
// (menus, tool tips, Qt's own dialogs).
std::optional<QAccessible::Role> WindowRole(const QWidget* window) {
    if (window->property(kFrameWindowProperty).toBool()) {
        return QAccessible::Window;
    }
    switch (window->windowType()) {
    case Qt::Dialog:
        return QAccessible::Dialog;
    case Qt::Window:
        return QAccessible::Window;
    default:
        return std::nullopt;
    }
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (IsMarkedStaticText(widget)) {
        return new CStaticTextAccessible(widget);
    }
    if (className == QLatin1String("CHelpBrowser")) {
        return new CHelpTextAccessible(widget);
    }
    if (IsAnnouncer(widget)) {
        return new CAnnouncerAccessible(widget);
    }
    if (widget->property(kIndicatorOnProperty).isValid()) {
        return new CIndicatorAccessible(widget);
    }
    if (const auto role = ClientObjectRole(widget)) {
        return new CClientObjectAccessible(widget, *role);
    }
    if (className == QLatin1String("QRadioButton")) {
        return new CRadioButtonAccessible(widget);
    }
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(widget)->isEditable()) {
        return new CComboBoxAccessible(widget);
    }
    if (className == QLatin1String("QMessageBox")) {
        return new CMessageBoxAccessible(widget);
    }
    if (className == QLatin1String("QToolBar")) {
        return new CToolBarAccessible(widget);
    }
    if (className == QLatin1String("QStatusBar")) {
        return new CStatusBarAccessible(widget);
    }
    if (className == QLatin1String("QMainWindow")) {
        return new CMainWindowAccessible(widget);
    }
    if (className == QLatin1String("QToolBarSeparator")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    // A plain QWidget as a window: the layer's dialogs, frames and the help window. (Qt's
    // own windows have classes of their own and are met before their QWidget base.)
    if (widget->isWindow() && className == QLatin1String("QWidget")) {
        if (const auto role = WindowRole(widget)) {
            return new QAccessibleWidget(widget, *role);
        }
    }
    return nullptr;
}

} // namespace

void LabelControl(QWidget* label, QWidget* control) {
    if (!label || !control) {
        return;
    }
    QString text;
    if (auto* plain = qobject_cast<QLabel*>(label)) {
        plain->setBuddy(control);
        text = plain->text();
    } else {
        text = label->property("text").toString();
    }
    control->setAccessibleDescription(
        QString::fromStdString(CaptionLabel(text.toStdString())).trimmed());
}

void MarkAsTableCell(QWidget* widget, const QString& place) {
    if (!widget) {
        return;
    }
    const bool wasMarked = IsMarkedStaticText(widget);
    MarkAsStaticText(widget);
    widget->setProperty(kCellPlaceProperty, place);
    // A plain label whose interface Qt made already (when it was shown) would not be read as a
    // cell: its interface is made anew.
    if (!wasMarked) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
        if (a11y && !dynamic_cast<CStaticTextAccessible*>(a11y)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a11y));
        }
    }
}

void MarkAsFrameWindow(QWidget* window) {
    if (window) {
        window->setProperty(kFrameWindowProperty, true);
    }
}

void MarkAsIndicator(QWidget* widget) {
    if (widget) {
        widget->setProperty(kIndicatorOnProperty, false);
    }
}

void SetIndicatorState(QWidget* widget, bool on) {
    if (!widget || !widget->property(kIndicatorOnProperty).isValid() ||
        widget->property(kIndicatorOnProperty).toBool() == on) {
        return;
    }
    widget->setProperty(kIndicatorOnProperty, on);
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    SendAccessibleEvent(widget, nameChanged);
    QAccessibleEvent descriptionChanged(widget, QAccessible::DescriptionChanged);
    SendAccessibleEvent(widget, descriptionChanged);
    QAccessibleValueChangeEvent valueChanged(widget, CIndicatorAccessible::StateText(widget));
    SendAccessibleEvent(widget, valueChanged);
}

void AnnounceTextChange(QWidget* widget) {
    // Every text the program sets comes here, on the way of each recompute: with no one to
    // hear it, nothing is done.
    if (!widget || !AccessibleEventsHeard()) {
        return;
    }
    NoteTextChange(widget);
    // Qt's own controls announce their changes; painted statics need it done for them.
    if (!IsMarkedStaticText(widget)) {
        return;
    }
    if (widget->accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        SendAccessibleEvent(widget, nameChanged);
    }
    QAccessibleValueChangeEvent valueChanged(widget, widget->property("text"));
    SendAccessibleEvent(widget, valueChanged);
}

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        // Follows the bridge from the start, before it reports that it is on.
        AssistiveTechnologyActive();
        installed = true;
    }
}
