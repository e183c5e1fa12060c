#pragma once

#include "WindowTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Dialog templates as plain data, written like resource scripts:
//
//   RegisterDialogTemplate(DialogTemplate{
//       IDD_QUADRATIC, "Quadratic Equation", {0, 0, 261, 145},
//       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "MS Sans Serif", 8, 0,
//       {
//           LText("F(x) =", -1, 8, 38, 26, 10),
//           EditText(IDC_QUAD_A, 36, 36, 36, 13),
//           OwnerDrawButton("OK", IDOK, 208, 8, 42, 24),
//       }});
//
// The program's templates use the helpers of res/dialogs/DialogResource.h (QuadraticDialog.cpp).
// Positions and sizes are dialog units (see DialogBaseUnits). Control class names are those
// of the old resource scripts ("button", "edit", "static", "combobox") or of a class
// registered with RegisterControlClass (e.g. "customstatic").

struct DialogControl {
    std::string className;            // "button", "edit", "static", "combobox" or a registered one
    std::string text;                 // caption; for SS_ICON statics the icon's resource number
    int id = -1;                      // control id (-1: not addressed)
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units, relative to the client area
    std::uint32_t style = 0;          // class style bits (low word) | WS_* bits (high word)
    std::string accessibleName;       // what a screen reader calls the control; empty: its text
};

struct DialogRect {
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    DialogRect rect; // position (usually 0, 0: centred on the owner) and size
    std::uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::string fontFace = "MS Sans Serif";
    int fontPointSize = 8;
    int menuId = 0;                      // menu template shown as the dialog's menu bar; 0: none
    std::vector<DialogControl> controls; // in creation order = Tab order
};

// Controls in the words of a resource script. Every control is visible and a child; the
// "style" arguments add to the class's usual style.
DialogControl PushButton(std::string text, int id, int x, int y, int cx, int cy,
                         std::uint32_t style = WS_TABSTOP);
DialogControl DefPushButton(std::string text, int id, int x, int y, int cx, int cy,
                            std::uint32_t style = WS_TABSTOP);
// A picture button: its caption names its bitmaps (caption + "U", "D", "F", "X").
DialogControl OwnerDrawButton(std::string caption, int id, int x, int y, int cx, int cy,
                              std::uint32_t style = WS_TABSTOP);
DialogControl CheckBox(std::string text, int id, int x, int y, int cx, int cy,
                       std::uint32_t style = WS_TABSTOP);
// An automatic radio button; WS_GROUP on the first of each group.
DialogControl RadioButton(std::string text, int id, int x, int y, int cx, int cy,
                          std::uint32_t style = 0);
DialogControl GroupBox(std::string text, int id, int x, int y, int cx, int cy,
                       std::uint32_t style = 0);
DialogControl EditText(int id, int x, int y, int cx, int cy,
                       std::uint32_t style = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                       std::string accessibleName = {});
DialogControl LText(std::string text, int id, int x, int y, int cx, int cy,
                    std::uint32_t style = 0);
DialogControl CText(std::string text, int id, int x, int y, int cx, int cy,
                    std::uint32_t style = 0);
DialogControl RText(std::string text, int id, int x, int y, int cx, int cy,
                    std::uint32_t style = 0);
// An icon (SS_ICON static) showing icon resource iconId at its natural size.
DialogControl Icon(int iconId, int id, int x, int y);
DialogControl DropDownList(int id, int x, int y, int cx, int cy,
                           std::uint32_t style = WS_TABSTOP | WS_VSCROLL,
                           std::string accessibleName = {});
DialogControl Custom(std::string className, std::string text, int id, int x, int y, int cx, int cy,
                     std::uint32_t style, std::string accessibleName = {});

// The templates of the program, by id. Registering an id again replaces the template.
void RegisterDialogTemplate(const DialogTemplate& dialog);
const DialogTemplate* FindDialogTemplate(int id);

// Whether caption is the caption of control, as a result's caption stands right before it:
// a static text without an id whose text ends in ':' ("X1:"), followed by a static with an id.
bool IsCaptionOf(const DialogControl& caption, const DialogControl& control);
// A caption's text as a label: without '&' marks and the closing ':' ("X1").
std::string CaptionLabel(std::string_view caption);
