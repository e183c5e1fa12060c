/*
 * Makes framed static controls by two routes that meet in the factory MakeCustomStatic. A dialog
 * template's control gets a heap-made CCustomStatic as its handle object, while CreateStatic first
 * marks its own object in g_creatingFor, so that the factory makes none. The other methods reach
 * the window through Widget or the text calls of CWnd.
 */
#include "CFrameStatic.h"

#include "CFrameStaticWidget.h"
#include "ControlClass.h"

namespace {

constexpr const char* kClassName = "customstatic";

// Set while CreateStatic makes its window: that object becomes the window's handle object,
// so no automatic one is made.
CFrameStatic* g_creatingFor = nullptr;

QWidget* MakeCustomStatic(const DialogControl& control, QWidget* parent) {
    // The template's low style bits are the frame style; the window keeps only the high word.
    auto* widget = new CFrameStaticWidget(control.style & 0xFFFFu, parent);
    if (!g_creatingFor) {
        auto* object = new CCustomStatic; // deletes itself after its window (PostNcDestroy)
        object->Attach(widget);
    }
    return widget;
}

} // namespace

bool CFrameStatic::CreateStatic(std::string_view text, std::uint32_t frameStyle, const CRect& rect,
                                CWnd* parent, int id) {
    if (!parent || !parent->GetSafeHwnd() || !RegisterCustomStatic()) {
        return false;
    }
    // Set only around Create: left in place, it would make the factory give later template
    // controls no handle object.
    g_creatingFor = this;
    const bool created = Create(
        kClassName, text, WS_CHILD | WS_VISIBLE | (frameStyle & FS_USED_BITS), rect, parent, id);
    g_creatingFor = nullptr;
    return created && Widget() != nullptr;
}

bool CFrameStatic::CreateStatusLine(const CRect& rect, CWnd* parent, int id) {
    if (!CreateStatic("", FS_SUNKEN | FS_CENTER, rect, parent, id)) {
        return false;
    }
    SetAccessibleDescription("Status");
    return true;
}

// Null while there is no window, or when the window is of another class; SetColors then does
// nothing and GetFrameStyle returns 0.
CFrameStaticWidget* CFrameStatic::Widget() const {
    return qobject_cast<CFrameStaticWidget*>(GetSafeHwnd());
}

void CFrameStatic::SetColors(COLORREF fill, COLORREF textColor) {
    if (CFrameStaticWidget* widget = Widget()) {
        widget->SetColors(fill, textColor);
    }
}

void CFrameStatic::SetText(std::string_view text) {
    SetWindowText(text);
    Invalidate(true);
}

std::string CFrameStatic::GetText() const {
    std::string text = GetWindowText();
    if (text.size() > 80) {
        text.resize(80);
    }
    return text;
}

unsigned CFrameStatic::GetFrameStyle() const {
    const CFrameStaticWidget* widget = Widget();
    return widget ? widget->FrameStyle() : 0;
}

// Right only for objects made with new, as the factory does; nothing may touch the object after
// this.
void CCustomStatic::PostNcDestroy() {
    delete this;
}

bool RegisterCustomStatic() {
    if (!IsControlClassRegistered(kClassName)) {
        RegisterControlClass(kClassName, MakeCustomStatic);
    }
    return IsControlClassRegistered(kClassName);
}
