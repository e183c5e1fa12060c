#pragma once

#include <QAccessibleWidget>
#include <QList>

// The parts of a main window as a screen reader reads them.

// A bar whose children are read as its parts, less those that only decorate it or that it
// hides for now.
class CBarAccessible : public QAccessibleWidget {
public:
    CBarAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    // Whether part, a child widget of the bar that shows, is read as one of its parts.
    virtual bool IsReadPart(const QWidget* part) const = 0;

private:
    QList<QWidget*> Parts() const;
};

// A toolbar: its buttons as they show, without the separators between them. Parts the
// toolbar hides (the extension button while every button fits, buttons that moved into the
// extension's menu) are left out until they show.
class CToolBarAccessible : public CBarAccessible {
public:
    explicit CToolBarAccessible(QWidget* widget) : CBarAccessible(widget, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override;

protected:
    bool IsReadPart(const QWidget* part) const override;
};

// A status bar: its panes, without the size grip, which only the mouse uses.
class CStatusBarAccessible : public CBarAccessible {
public:
    explicit CStatusBarAccessible(QWidget* widget)
        : CBarAccessible(widget, QAccessible::StatusBar) {}

protected:
    bool IsReadPart(const QWidget* part) const override;
};

// A main window: its menu bar, toolbars and status bar, as Qt shows them, but without its work
// area while that is blank (the central widget with no control in it), which Qt would show as
// an unnamed client area with nothing to read.
class CMainWindowAccessible : public QAccessibleWidget {
public:
    explicit CMainWindowAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Window) {}

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> Parts() const;
};
