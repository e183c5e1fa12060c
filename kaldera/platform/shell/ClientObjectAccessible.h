#pragma once

#include <QAccessibleWidget>

#include <optional>

// A window's client area as a control of its own (MarkAsClientObject): read with the role,
// name and description the window gave it (SetClientObjectTexts), with its focused element
// (FocusClientElement) after the controls in it.
class CClientObjectAccessible : public QAccessibleWidget {
public:
    CClientObjectAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// The role widget was given as a client object; nothing for other widgets.
std::optional<QAccessible::Role> ClientObjectRole(const QWidget* widget);
