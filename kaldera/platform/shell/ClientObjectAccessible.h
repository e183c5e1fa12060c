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

// A window's client area that is a control of its own (CWnd::SetClientAccessibility): exposed
// with the given role (a QAccessible::Role), its name and its description as the layer sets
// them with SetClientObjectTexts, which announces each change (name and description change
// events). Mark the widget before anything asks for its interface.
void MarkAsClientObject(QWidget* widget, int role);
void SetClientObjectTexts(QWidget* widget, const QString& name, const QString& description);
// A client object's focused element (CWnd::FocusClientElement): a child of it named name, in
// place of the one before; while the widget has the focus it takes the focus at once (a focus
// event for it), so that a screen reader reads it.
void FocusClientElement(QWidget* widget, const QString& name);
