/*
 * Builds the plain-data entries of dialog templates and keeps the finished templates by id. The
 * helpers named after resource-script words differ in class name and type bits and all go through
 * Make, which adds the child and visible bits. Nothing here creates a widget: a template is
 * registered first, then found by its id, and its values stay in dialog units. The last two
 * functions recognise a caption standing before a result and turn it into a label.
 */
#include "DialogTemplate.h"

#include <map>
#include <utility>

namespace {

constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

DialogControl Make(std::string className, std::string text, int id, int x, int y, int cx, int cy,
                   std::uint32_t style, std::string accessibleName = {}) {
    DialogControl c;
    c.className = std::move(className);
    c.text = std::move(text);
    c.id = id;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style | kChild;
    c.accessibleName = std::move(accessibleName);
    return c;
}

std::map<int, DialogTemplate>& Templates() {
    static std::map<int, DialogTemplate> templates;
    return templates;
}

} // namespace

// A style argument takes the place of the default and is not added to it: passing WS_GROUP alone
// leaves the button without WS_TABSTOP. The other helpers with a default style work the same way.
DialogControl PushButton(std::string text, int id, int x, int y, int cx, int cy,
                         std::uint32_t style) {
    return Make("button", std::move(text), id, x, y, cx, cy, style | BS_PUSHBUTTON);
}

DialogControl DefPushButton(std::string text, int id, int x, int y, int cx, int cy,
                            std::uint32_t style) {
    return Make("button", std::move(text), id, x, y, cx, cy, style | BS_DEFPUSHBUTTON);
}

DialogControl OwnerDrawButton(std::string caption, int id, int x, int y, int cx, int cy,
                              std::uint32_t style) {
    return Make("button", std::move(caption), id, x, y, cx, cy, style | BS_OWNERDRAW);
}

DialogControl CheckBox(std::string text, int id, int x, int y, int cx, int cy,
                       std::uint32_t style) {
    return Make("button", std::move(text), id, x, y, cx, cy, style | BS_AUTOCHECKBOX);
}

// The default style has no WS_TABSTOP, unlike CheckBox, so a template that wants the tab stop on a
// radio button must ask for it.
DialogControl RadioButton(std::string text, int id, int x, int y, int cx, int cy,
                          std::uint32_t style) {
    return Make("button", std::move(text), id, x, y, cx, cy, style | BS_AUTORADIOBUTTON);
}

DialogControl GroupBox(std::string text, int id, int x, int y, int cx, int cy,
                       std::uint32_t style) {
    return Make("button", std::move(text), id, x, y, cx, cy, style | BS_GROUPBOX);
}

DialogControl EditText(int id, int x, int y, int cx, int cy, std::uint32_t style,
                       std::string accessibleName) {
    return Make("edit", {}, id, x, y, cx, cy, style, std::move(accessibleName));
}

DialogControl LText(std::string text, int id, int x, int y, int cx, int cy, std::uint32_t style) {
    return Make("static", std::move(text), id, x, y, cx, cy, style | SS_LEFT);
}

DialogControl CText(std::string text, int id, int x, int y, int cx, int cy, std::uint32_t style) {
    return Make("static", std::move(text), id, x, y, cx, cy, style | SS_CENTER);
}

DialogControl RText(std::string text, int id, int x, int y, int cx, int cy, std::uint32_t style) {
    return Make("static", std::move(text), id, x, y, cx, cy, style | SS_RIGHT);
}

DialogControl Icon(int iconId, int id, int x, int y) {
    // The icon number travels in the text field, and the size of 0 by 0 makes AdoptControl fit the
    // widget to its picture.
    return Make("static", std::to_string(iconId), id, x, y, 0, 0, SS_ICON);
}

// cy is the height with the list dropped down, not that of the closed box; AdoptControl splits it
// into box and rows.
DialogControl DropDownList(int id, int x, int y, int cx, int cy, std::uint32_t style,
                           std::string accessibleName) {
    return Make("combobox", {}, id, x, y, cx, cy, style | CBS_DROPDOWNLIST,
                std::move(accessibleName));
}

DialogControl Custom(std::string className, std::string text, int id, int x, int y, int cx, int cy,
                     std::uint32_t style, std::string accessibleName) {
    return Make(std::move(className), std::move(text), id, x, y, cx, cy, style,
                std::move(accessibleName));
}

void RegisterDialogTemplate(const DialogTemplate& dialog) {
    // Stores a copy, so the caller's template may go away afterwards.
    Templates()[dialog.id] = dialog;
}

// Gives null for an unknown id. The pointer stays valid when further templates are added, as map
// entries do not move, but registering the same id again changes what it points to.
const DialogTemplate* FindDialogTemplate(int id) {
    const auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

namespace {

// Compares the name as written, so only lower-case class names match here.
bool IsStaticClass(const std::string& className) {
    return className == "static" || className == "customstatic";
}

} // namespace

// "X1:" with id -1 before a static with id 5 is a caption; "F(x) =" is not, as it does not end in
// ':'. Whether the two stand next to each other is for the caller to see to.
bool IsCaptionOf(const DialogControl& caption, const DialogControl& control) {
    return IsStaticClass(caption.className) && caption.id == -1 && !caption.text.empty() &&
           caption.text.back() == ':' && IsStaticClass(control.className) && control.id != -1;
}

std::string CaptionLabel(std::string_view caption) {
    std::string label;
    for (const char c : caption) {
        if (c != '&') {
            label += c;
        }
    }
    // Only the end is trimmed: "&Root 1: " gives "Root 1", while a colon inside the text stays. A
    // caption of nothing but colons and spaces gives an empty label.
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) {
        label.pop_back();
    }
    return label;
}
