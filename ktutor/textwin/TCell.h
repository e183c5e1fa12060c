#pragma once

#include "textwin/TColorRole.h"

namespace textwin {

// One screen cell. A double-width character occupies its cell and the next one, which is
// marked as its tail and never drawn on its own.
struct TCell {
    char32_t ch = U' ';
    TColorRole role = TColorRole::Desktop;
    bool wideTail = false;

    friend bool operator==(const TCell&, const TCell&) = default;
};

} // namespace textwin
