/*
 * Connects a dialog button to bitmaps named after its caption. AutoLoad attaches the control and
 * passes four names to LoadBitmaps, which gives the registered ones to the CPictureButton that
 * paints them; SizeToContent then resizes that widget to its up bitmap.
 */
#include "CBitmapButton.h"

#include "BitmapRegistry.h"
#include "CPictureButton.h"

#include <QString>

bool CBitmapButton::AutoLoad(int id, CWnd* parent) {
    if (!SubclassDlgItem(id, parent)) {
        return false;
    }
    SetCharFilter(false); // a button has no use for typed characters
    const std::string caption = GetWindowText();
    if (!LoadBitmaps(caption + "U", caption + "D", caption + "F", caption + "X")) {
        return false;
    }
    SizeToContent();
    return true;
}

bool CBitmapButton::LoadBitmaps(std::string_view up, std::string_view down, std::string_view focus,
                                std::string_view disabled) {
    auto* button = dynamic_cast<CPictureButton*>(GetSafeHwnd());
    // Only the up bitmap is required; when it is missing, the widget keeps whatever bitmaps it
    // had.
    if (!button || !HasBitmap(up)) {
        return false;
    }
    // An unregistered name becomes an empty string, which the widget reads as "no bitmap for this
    // state".
    auto name = [](std::string_view n) {
        return !n.empty() && HasBitmap(n)
                   ? QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()))
                   : QString();
    };
    button->SetBitmaps(name(up), name(down), name(focus), name(disabled));
    return true;
}

void CBitmapButton::SizeToContent() {
    auto* button = dynamic_cast<CPictureButton*>(GetSafeHwnd());
    if (!button || !button->HasBitmaps()) {
        return;
    }
    const CSize size = GetBitmapSize(button->UpBitmap().toStdString());
    button->resize(size.cx, size.cy);
}
