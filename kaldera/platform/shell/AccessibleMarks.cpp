/*
 * Stores each mark as a dynamic property on the widget itself, so no separate table is kept and a
 * mark ends with its widget.
 */
#include "AccessibleMarks.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kStaticTextProperty = "kalderaStaticText";
constexpr const char* kAnnouncerProperty = "kalderaAnnouncer";

} // namespace

void MarkAsStaticText(QWidget* widget) {
    if (widget) {
        widget->setProperty(kStaticTextProperty, true);
    }
}

bool IsMarkedStaticText(const QWidget* widget) {
    // An unset property gives an invalid QVariant, whose toBool() is false, so unmarked widgets
    // need no case of their own.
    return widget && widget->property(kStaticTextProperty).toBool();
}

bool IsStaticText(const QWidget* widget) {
    return widget && (qobject_cast<const QLabel*>(widget) || IsMarkedStaticText(widget));
}

void MarkAsAnnouncer(QWidget* widget) {
    if (widget) {
        widget->setProperty(kAnnouncerProperty, true);
    }
}

bool IsAnnouncer(const QWidget* widget) {
    return widget && widget->property(kAnnouncerProperty).toBool();
}
