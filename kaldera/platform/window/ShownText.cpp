/*
 * Tests the widget against Qt classes in turn, and the first match decides. The line edit comes
 * before the top-level test, so an edit that is itself a window still gives its contents. The
 * window must not be null.
 */
#include "ShownText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

QString ShownText(const QWidget* window) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(window)) {
        return edit->text();
    }
    if (window->isWindow()) {
        return window->windowTitle();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(window)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(window)) {
        return group->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(window)) {
        return label->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(window)) {
        return combo->currentText();
    }
    // An unset property gives an empty string.
    return window->property("text").toString();
}
