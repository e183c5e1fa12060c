#pragma once

class QButtonGroup;
class QRadioButton;
class QWidget;

// A group of radio buttons of a dialog template, from a WS_GROUP control to the next one:
// exclusive for the user, and, as in the old dialog manager, the check carries the group's
// tab stop. Tab and Shift+Tab reach the group on its checked button (its first while none is
// checked), whether the user or the program checked it, and a dialog that gives the focus to
// its first tab stop gives it to that button; the arrow keys move within the group. A group
// none of whose buttons is a tab stop in the template stays out of the Tab order.
QButtonGroup* MakeRadioGroup(QWidget* parent);
void AddToRadioGroup(QButtonGroup* group, QRadioButton* button);
