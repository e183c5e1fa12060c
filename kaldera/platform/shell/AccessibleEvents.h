#pragma once

class QAccessibleEvent;
class QWidget;

// Sends an accessibility event of the layer's own (to the bridge, and to the tests' hook).
void SendAccessibleEvent(QWidget* widget, QAccessibleEvent& event);
// The widget that tells changes (SpokenChanges.h): read as a notification named by its text.
void MarkAsAnnouncer(QWidget* widget);
