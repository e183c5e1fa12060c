#pragma once

class QWidget;

// The marks by which the layer knows a widget whose accessible interface it makes itself
// (Accessibility.h makes the interfaces; SpokenChanges.h tells the changes of static texts).

// A painted static text (a static control, the status bar's message pane): read like a label.
void MarkAsStaticText(QWidget* widget);
bool IsMarkedStaticText(const QWidget* widget);
// Whether widget is a static text: a plain label or a widget marked as static text.
bool IsStaticText(const QWidget* widget);
// The widget that tells changes (SpokenChanges.h): read as a notification named by its text.
void MarkAsAnnouncer(QWidget* widget);
bool IsAnnouncer(const QWidget* widget);
