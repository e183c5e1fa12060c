#pragma once

class QWidget;

// Accessibility of the program's own painted controls. A widget marked as static text is
// exposed with the role StaticText, its accessible name (or else its "text" property) as
// name and its "text" property as value, like a label. AnnounceTextChange tells assistive
// technology that its text changed (name and value change events); SetWindowText calls it
// for marked widgets.
void MarkAsStaticText(QWidget* widget);
void AnnounceTextChange(QWidget* widget);
// Whether widget is a static text: a plain label or a widget marked as static text.
bool IsStaticText(const QWidget* widget);
// A label for a control that shows no caption of its own (a drop-down list, whose accessible
// name is its current item): label becomes the control's labelled-by relation (for a static
// text label) and its text, without '&' marks and a closing ':', the control's description.
// Dialog templates do this for every drop-down list right after a static text.
void LabelControl(QWidget* label, QWidget* control);
// Installs the interfaces above (InitPlatform does it).
void InstallAccessibility();
