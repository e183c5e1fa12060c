#pragma once

#include "GdiTypes.h"

#include <string>
#include <vector>

class CWnd;

// What kind of control a child window is, as far as its text goes.
enum class ControlKind { Edit, Button, ComboBox, Static };

// One visible child control of a window: its id (-1 for none), kind, rectangle in the
// window's client area and the text it shows.
struct CControlInfo {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    CRect rect;
    std::string text;
};

// The kind of one control.
ControlKind ControlKindOf(const CWnd& control);

// The visible child controls of a dialog or window, in creation order.
std::vector<CControlInfo> ListChildControls(const CWnd& window);
