/*
 * Lets a plain widget be read as a control with a role, a name, a description and one focused
 * element that has no widget. The role and texts live in dynamic properties of the widget, the
 * element in a map from widget to interface id. MarkAsClientObject must come first: the functions
 * that set texts or an element do nothing for a widget without a role. The accessible object keeps
 * no copy, so each query reads the latest properties and map entry.
 */
#include "ClientObjectAccessible.h"

#include "AccessibleEvents.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <unordered_map>
#include <utility>

namespace {

// Set on a client object: its role, name and description.
constexpr const char* kClientRoleProperty = "kalderaClientRole";
constexpr const char* kClientNameProperty = "kalderaClientName";
constexpr const char* kClientDescriptionProperty = "kalderaClientDescription";

// The focused element of each client object that has one: the id of its interface.
std::unordered_map<const QObject*, QAccessible::Id>& ClientElements() {
    static std::unordered_map<const QObject*, QAccessible::Id> elements;
    return elements;
}

// Looks the interface up by id on each call, so no pointer to a replaced element is kept; null
// when the widget has none.
QAccessibleInterface* ClientElementOf(const QObject* owner) {
    const auto it = ClientElements().find(owner);
    return it == ClientElements().end() ? nullptr : QAccessible::accessibleInterface(it->second);
}

// The focused element of a client object (the read-out point of a plot): a child without a
// widget of its own, named by what the window last told of it, focused while its client area
// has the focus.
class CClientElementAccessible : public QAccessibleInterface {
public:
    // The name is fixed for the element's life; a new name means a new element.
    CClientElementAccessible(QWidget* owner, QString name)
        : m_owner(owner), m_name(std::move(name)) {}

    // The QPointer clears itself when the widget is destroyed, so an interface still held by a
    // reader turns invalid instead of dangling.
    bool isValid() const override { return !m_owner.isNull(); }
    // There is no QObject behind the element, so it can be recognised only by its interface
    // pointer or id.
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
    // The element has no place of its own and reports the whole client area's.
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

} // namespace

CClientObjectAccessible::CClientObjectAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString CClientObjectAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return widget()->property(kClientNameProperty).toString();
    case QAccessible::Description:
        return widget()->property(kClientDescriptionProperty).toString();
    default:
        return QAccessibleWidget::text(t);
    }
}

int CClientObjectAccessible::childCount() const {
    return QAccessibleWidget::childCount() + (ClientElementOf(widget()) ? 1 : 0);
}

// The element follows the controls: with three of them it has index 3, and without an element
// index 3 gives null.
QAccessibleInterface* CClientObjectAccessible::child(int index) const {
    const int controls = QAccessibleWidget::childCount();
    return index == controls ? ClientElementOf(widget()) : QAccessibleWidget::child(index);
}

// The element is compared by pointer before the base class is asked, since the base finds children
// by their widget and the element has none.
int CClientObjectAccessible::indexOfChild(const QAccessibleInterface* child) const {
    QAccessibleInterface* element = ClientElementOf(widget());
    return element && child == element ? QAccessibleWidget::childCount()
                                       : QAccessibleWidget::indexOfChild(child);
}

std::optional<QAccessible::Role> ClientObjectRole(const QWidget* widget) {
    const QVariant role = widget->property(kClientRoleProperty);
    if (!role.isValid()) {
        return std::nullopt;
    }
    return static_cast<QAccessible::Role>(role.toInt());
}

void MarkAsClientObject(QWidget* widget, int role) {
    if (widget) {
        widget->setProperty(kClientRoleProperty, role);
    }
}

// Each text is compared with the stored one, so repeating a call announces nothing. A property not
// yet set reads as an empty string, so a first empty text is not announced either. The new value
// is stored before its event goes out, because a listener may read it back at once.
void SetClientObjectTexts(QWidget* widget, const QString& name, const QString& description) {
    if (!widget || !widget->property(kClientRoleProperty).isValid()) {
        return;
    }
    if (widget->property(kClientNameProperty).toString() != name) {
        widget->setProperty(kClientNameProperty, name);
        QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
        SendAccessibleEvent(widget, nameChanged);
    }
    if (widget->property(kClientDescriptionProperty).toString() != description) {
        widget->setProperty(kClientDescriptionProperty, description);
        QAccessibleEvent descriptionChanged(widget, QAccessible::DescriptionChanged);
        SendAccessibleEvent(widget, descriptionChanged);
    }
}

void FocusClientElement(QWidget* widget, const QString& name) {
    if (!widget || !widget->property(kClientRoleProperty).isValid()) {
        return;
    }
    // A new element each time, with an identity of its own: a screen reader reads an element
    // as it takes the focus, and takes one it has read already for no change.
    auto* element = new CClientElementAccessible(widget, name);
    // Registration hands the element to Qt's cache, which owns it from here on; it is freed with
    // deleteAccessibleInterface, not with delete.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(element);
    auto& elements = ClientElements();
    const auto it = elements.find(widget);
    if (it == elements.end()) {
        elements.emplace(widget, id);
        // Connected only with the first element, so a widget has one such handler however often
        // its element changes. The widget is already partly destroyed when this runs, so its
        // address serves only as the map key; dropping the entry keeps a later widget at the same
        // address from inheriting the element.
        QObject::connect(widget, &QObject::destroyed, [widget] {
            const auto gone = ClientElements().find(widget);
            if (gone != ClientElements().end()) {
                QAccessible::deleteAccessibleInterface(gone->second);
                ClientElements().erase(gone);
            }
        });
    } else {
        // The new id goes into the map before the old interface is deleted, so the map does not
        // name a deleted element.
        QAccessible::deleteAccessibleInterface(std::exchange(it->second, id));
    }
    // Without the focus nothing is announced; the element is still in place as a child.
    if (widget->hasFocus()) {
        QAccessibleEvent focus(element, QAccessible::Focus);
        SendAccessibleEvent(widget, focus);
    }
}
