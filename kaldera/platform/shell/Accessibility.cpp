#include "Accessibility.h"

#include "AccessibleEvents.h"
#include "ComboBoxAccessible.h"
#include "HelpTextAccessible.h"
#include "SpokenChanges.h"

#include "ControlClass.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kStaticTextProperty = "kalderaStaticText";
constexpr const char* kFrameWindowProperty = "kalderaFrameWindow";
constexpr const char* kAnnouncerProperty = "kalderaAnnouncer";
// Set on a cell of a display grid: its place ("Result, row 0, column 1").
constexpr const char* kCellPlaceProperty = "kalderaCellPlace";
// Set on an indicator; its value is the indicator's state.
constexpr const char* kIndicatorOnProperty = "kalderaIndicatorOn";
// Set on a client object: its role, name and description.
constexpr const char* kClientRoleProperty = "kalderaClientRole";
constexpr const char* kClientNameProperty = "kalderaClientName";
constexpr const char* kClientDescriptionProperty = "kalderaClientDescription";

std::function<void(QWidget*, int)>& EventHook() {
    static std::function<void(QWidget*, int)> hook;
    return hook;
}

void Send(QWidget* widget, QAccessibleEvent& event) {
    SendAccessibleEvent(widget, event);
}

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
            if (place.isValid()) {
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

// The focused element of each client object that has one: the id of its interface.
std::unordered_map<const QObject*, QAccessible::Id>& ClientElements() {
    static std::unordered_map<const QObject*, QAccessible::Id> elements;
    return elements;
}

QAccessibleInterface* ClientElementOf(const QObject* owner) {
    const auto it = ClientElements().find(owner);
    return it == ClientElements().end() ? nullptr : QAccessible::accessibleInterface(it->second);
}

// The focused element of a client object (the read-out point of a plot): a child without a
// widget of its own, named by what the window last told of it, focused while its client area
// has the focus.
class CClientElementAccessible : public QAccessibleInterface {
public:
    CClientElementAccessible(QWidget* owner, QString name)
        : m_owner(owner), m_name(std::move(name)) {}

    bool isValid() const override { return !m_owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QAccessibleInterface* owner = parent();
        return owner ? owner->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_owner && m_owner->hasFocus();
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }

private:
    QPointer<QWidget> m_owner;
    QString m_name;
};

// A window's client area as a control of its own: read with the role, name and description
// the window gave it, with its focused element after the controls in it.
class CClientObjectAccessible : public QAccessibleWidget {
public:
    CClientObjectAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->property(kClientNameProperty).toString();
        case QAccessible::Description:
            return widget()->property(kClientDescriptionProperty).toString();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override {
        return QAccessibleWidget::childCount() + (ClientElementOf(widget()) ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        return index == controls ? ClientElementOf(widget()) : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QAccessibleInterface* element = ClientElementOf(widget());
        return element && child == element ? QAccessibleWidget::childCount()
                                           : QAccessibleWidget::indexOfChild(child);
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

bool IsToolBarDecoration(const QWidget* widget) {
    return widget->inherits("QToolBarSeparator");
}

// A toolbar: its buttons as they show, without the separators between them. Parts the
// toolbar hides (the extension button while every button fits, buttons that moved into the
// extension's menu) are left out until they show.
class CToolBarAccessible : public QAccessibleWidget {
public:
    explicit CToolBarAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> parts = Parts();
        return index >= 0 && index < parts.size()
                   ? QAccessible::queryAccessibleInterface(parts[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) {
            return -1;
        }
        return static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Parts() const {
        QList<QWidget*> parts;
        for (QObject* object : widget()->children()) {
            auto* part = qobject_cast<QWidget*>(object);
            if (part && !part->isWindow() && !part->isHidden() && !IsToolBarDecoration(part)) {
                parts.append(part);
            }
        }
        return parts;
    }
};

// A status bar: its panes, without the size grip, which only the mouse uses.
class CStatusBarAccessible : public QAccessibleWidget {
public:
    explicit CStatusBarAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StatusBar) {}

    int childCount() const override { return static_cast<int>(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> parts = Parts();
        return index >= 0 && index < parts.size()
                   ? QAccessible::queryAccessibleInterface(parts[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) {
            return -1;
        }
        return static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Parts() const {
        QList<QWidget*> parts;
        for (QObject* object : widget()->children()) {
            auto* part = qobject_cast<QWidget*>(object);
            if (part && !part->isWindow() && !part->isHidden() && !part->inherits("QSizeGrip")) {
                parts.append(part);
            }
        }
        return parts;
    }
};

// A main window: its menu bar, toolbars and status bar, as Qt shows them, but without its work
// area while that is blank (the central widget with no control in it), which Qt would show as
// an unnamed client area with nothing to read.
class CMainWindowAccessible : public QAccessibleWidget {
public:
    explicit CMainWindowAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> parts = Parts();
        return index >= 0 && index < parts.size() ? parts[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<QAccessibleInterface*> parts = Parts();
        for (qsizetype i = 0; child && i < parts.size(); ++i) {
            if (parts[i]->object() == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    QList<QAccessibleInterface*> Parts() const {
        const QWidget* central = static_cast<const QMainWindow*>(widget())->centralWidget();
        const bool blank =
            central && central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        QList<QAccessibleInterface*> parts;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* part = QAccessibleWidget::child(i);
            if (part && !(blank && part->object() == central)) {
                parts.append(part);
            }
        }
        return parts;
    }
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
    if (widget->property(kStaticTextProperty).toBool()) {
        return new CStaticTextAccessible(widget);
    }
    if (className == QLatin1String("CHelpBrowser")) {
        return new CHelpTextAccessible(widget);
    }
    if (widget->property(kAnnouncerProperty).toBool()) {
        return new CAnnouncerAccessible(widget);
    }
    if (widget->property(kIndicatorOnProperty).isValid()) {
        return new CIndicatorAccessible(widget);
    }
    if (const QVariant role = widget->property(kClientRoleProperty); role.isValid()) {
        return new CClientObjectAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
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

void SendAccessibleEvent(QWidget* widget, QAccessibleEvent& event) {
    if (EventHook()) {
        EventHook()(widget, event.type());
    }
    QAccessible::updateAccessibility(&event);
}

void MarkAsStaticText(QWidget* widget) {
    if (widget) {
        widget->setProperty(kStaticTextProperty, true);
    }
}

bool IsStaticText(const QWidget* widget) {
    return widget &&
           (qobject_cast<const QLabel*>(widget) || widget->property(kStaticTextProperty).toBool());
}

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
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    control->setAccessibleDescription(text.trimmed());
}

void MarkAsTableCell(QWidget* widget, const QString& place) {
    if (widget) {
        MarkAsStaticText(widget);
        widget->setProperty(kCellPlaceProperty, place);
    }
}

void MarkAsAnnouncer(QWidget* widget) {
    if (widget) {
        widget->setProperty(kAnnouncerProperty, true);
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
    Send(widget, nameChanged);
    QAccessibleEvent descriptionChanged(widget, QAccessible::DescriptionChanged);
    Send(widget, descriptionChanged);
    QAccessibleValueChangeEvent valueChanged(widget, CIndicatorAccessible::StateText(widget));
    Send(widget, valueChanged);
}

void MarkAsClientObject(QWidget* widget, int role) {
    if (widget) {
        widget->setProperty(kClientRoleProperty, role);
    }
}

void SetClientObjectTexts(QWidget* widget, const QString& name, const QString& description) {
    if (!widget || !widget->property(kClientRoleProperty).isValid()) {
        return;
    }
    if (widget->property(kClientNameProperty).toString() != name) {
        widget->setProperty(kClientNameProperty, name);
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        Send(widget, nameChanged);
    }
    if (widget->property(kClientDescriptionProperty).toString() != description) {
        widget->setProperty(kClientDescriptionProperty, description);
        QAccessibleEvent descriptionChanged(widget, QAccessible::DescriptionChanged);
        Send(widget, descriptionChanged);
    }
}

void FocusClientElement(QWidget* widget, const QString& name) {
    if (!widget || !widget->property(kClientRoleProperty).isValid()) {
        return;
    }
    // A new element each time, with an identity of its own: a screen reader reads an element
    // as it takes the focus, and takes one it has read already for no change.
    auto* element = new CClientElementAccessible(widget, name);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(element);
    auto& elements = ClientElements();
    const auto it = elements.find(widget);
    if (it == elements.end()) {
        elements.emplace(widget, id);
        QObject::connect(widget, &QObject::destroyed, [widget] {
            const auto gone = ClientElements().find(widget);
            if (gone != ClientElements().end()) {
                QAccessible::deleteAccessibleInterface(gone->second);
                ClientElements().erase(gone);
            }
        });
    } else {
        QAccessible::deleteAccessibleInterface(std::exchange(it->second, id));
    }
    if (widget->hasFocus()) {
        QAccessibleEvent focus(element, QAccessible::Focus);
        Send(widget, focus);
    }
}

void AnnounceTextChange(QWidget* widget) {
    NoteTextChange(widget);
    // Qt's own controls announce their changes; painted statics need it done for them.
    if (!widget || !widget->property(kStaticTextProperty).toBool()) {
        return;
    }
    if (widget->accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        Send(widget, nameChanged);
    }
    QAccessibleValueChangeEvent valueChanged(widget, widget->property("text"));
    Send(widget, valueChanged);
}

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
}

void SetAccessibleEventHook(std::function<void(QWidget*, int)> hook) {
    EventHook() = std::move(hook);
}
