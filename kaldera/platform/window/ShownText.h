#pragma once

#include <QString>

class QWidget;

// The text a window shows: a top-level window's caption, a static's or a button's text, a
// group box's title, an edit's contents, a drop-down list's current item, and the "text"
// property of the painted statics.
QString ShownText(const QWidget* window);
