#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

// What a screen reader calls the widget that has the focus, or "no focus".
inline std::string FocusedName() {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* a11y = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return a11y ? a11y->text(QAccessible::Name).toStdString() : std::string("no focus");
}

// A key pressed where the focus is, or in the active window when nothing has it.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}
