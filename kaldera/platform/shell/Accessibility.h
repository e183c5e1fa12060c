#pragma once

class QWidget;

// Accessibility of the program's own painted controls. A widget marked as static text is
// exposed with the role StaticText, its accessible name (or else its "text" property) as
// name and its "text" property as value, like a label. AnnounceTextChange tells assistive
// technology that its text changed (name and value change events); SetWindowText calls it
// for marked widgets.
void MarkAsStaticText(QWidget* widget);
void AnnounceTextChange(QWidget* widget);
// Installs the interfaces above (InitPlatform does it).
void InstallAccessibility();
