#pragma once

#include "DialogTemplate.h"
#include "FrameStyle.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Registers a dialog template with the program when the resources are loaded. Each file of
// res/dialogs defines its templates as
//   static const CDialogResource kSomeDialog{DialogTemplate{...}};
// and the resource library is linked as objects, so every file's templates are present.
struct CDialogResource {
    explicit CDialogResource(const DialogTemplate& dialog) { RegisterDialogTemplate(dialog); }
};

// A framed static (class "customstatic") with its frame style, e.g. FS_RAISED | FS_MATHTEXT.
inline DialogControl FrameStatic(std::string text, int id, int x, int y, int cx, int cy,
                                 std::uint32_t frameStyle) {
    return Custom("customstatic", std::move(text), id, x, y, cx, cy, frameStyle);
}

// A raised exponent written as a plain static above the line ("X" then Exponent("2", ...));
// a screen reader reads it with a caret, "^2", so that "X 2" is heard as X^2.
inline DialogControl Exponent(std::string text, int x, int y, int cx, int cy) {
    DialogControl exponent = LText(text, -1, x, y, cx, cy);
    exponent.accessibleName = "^" + text;
    return exponent;
}

// Controls of several parts in one creation (and Tab) order.
inline std::vector<DialogControl>
JoinControls(std::initializer_list<std::vector<DialogControl>> parts) {
    std::vector<DialogControl> controls;
    for (const std::vector<DialogControl>& part : parts) {
        controls.insert(controls.end(), part.begin(), part.end());
    }
    return controls;
}
