#pragma once

#include "AccessibleEvents.h"
#include "AccessibleMarks.h"

#include <functional>

#include <QString>

class QWidget;

// Accessibility of the layer's windows and controls, as a screen reader expects them:
// - top-level windows of the layer carry a window role (Dialog for dialogs, Window for frame
//   windows: those marked with MarkAsFrameWindow and plain windows), their caption as name
//   and the active state while they are active;
// - radio buttons carry the radio button role with their checked state, however the layer
//   groups them;
// - a toolbar's separators are decoration and stay out of the tree, and so do its parts while
//   hidden (the extension button while every button fits);
// - a main window's work area (its central widget) stays out of the tree while it is blank,
//   holding no control: there is nothing in it to read or to use;
// - the help viewer's page (its view, of class CHelpBrowser) is a read-only text with a caret,
//   read line by line, its exponents said in words (HelpTextAccessible.h);
// - a drop-down list is read with the entry it shows as its text (ComboBoxAccessible.h);
// - a widget marked as static text (a painted static, the status bar's message pane) is
//   exposed with the role StaticText, its accessible name (or else its "text" property) as
//   name and its "text" property as value, like a label. AnnounceTextChange tells assistive
//   technology that its text changed (name and value change events); SetWindowText calls it
//   for marked widgets. MarkAsStaticText and IsStaticText are in AccessibleMarks.h.
// A cell of a grid of results, which the keyboard reaches: read as a table cell named by its
// place and its text ("Result, row 0, column 1, 0.50"; "blank" while it is empty), or by its
// text alone with an empty place (a cell whose description says its place).
void MarkAsTableCell(QWidget* widget, const QString& place);
void AnnounceTextChange(QWidget* widget);
// A status bar indicator (the pane of a lock key) is exposed as a static text named by its
// accessible name (what it indicates) and its state, "on" or "off" ("Caps Lock off"), whatever
// it paints, with the state as value and description; it starts off. SetIndicatorState sets
// that state and announces a change (name, description and value change events). A status
// bar's size grip stays out of the tree. Mark the widget before anything asks for its
// interface (setting its accessible name does).
void MarkAsIndicator(QWidget* widget);
void SetIndicatorState(QWidget* widget, bool on);
// A label for a control that shows no caption of its own (a drop-down list, whose accessible
// name is its current item): label becomes the control's labelled-by relation (for a static
// text label) and its text, without '&' marks and a closing ':', the control's description.
// Dialog templates do this for every drop-down list right after a static text.
void LabelControl(QWidget* label, QWidget* control);
// A top-level window of dialog type that is a frame window to the user (a plot window).
void MarkAsFrameWindow(QWidget* window);
// Installs the interfaces above (InitPlatform does it).
void InstallAccessibility();
