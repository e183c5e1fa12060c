#pragma once

#include "CWnd.h"

#include <string>
#include <string_view>

// A picture button: an owner-drawn button (BS_OWNERDRAW) painting one bitmap for its up,
// pressed, focused and disabled states. AutoLoad takes the button's caption and loads the
// bitmaps caption + "U", "D", "F", "X" where they exist (names are not case-sensitive) and
// sizes the button to the up bitmap. Without bitmaps the button shows a plain face.
class CBitmapButton : public CWnd {
public:
    bool AutoLoad(int id, CWnd* parent);
    bool LoadBitmaps(std::string_view up, std::string_view down = {}, std::string_view focus = {},
                     std::string_view disabled = {});
    void SizeToContent();
};
