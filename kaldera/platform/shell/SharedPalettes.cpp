#include "SharedPalettes.h"

#include <QPalette>
#include <QWidget>

#include <vector>

namespace {

// One palette for each set of colours in use: a few for the whole run (the dialogs' grey,
// the main window's white work area, black frames).
std::vector<QPalette>& Palettes() {
    static std::vector<QPalette> palettes;
    return palettes;
}

// The same colours, each one set: resolving such a palette against a parent's gives the
// palette itself, so the widget keeps it (and its key) instead of a copy.
QPalette WithEveryColourSet(const QPalette& palette) {
    QPalette full = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            full.setBrush(g, r, palette.brush(g, r));
        }
    }
    return full;
}

} // namespace

QPalette SharedPalette(const QPalette& palette) {
    for (const QPalette& shared : Palettes()) {
        if (shared == palette) {
            return shared;
        }
    }
    Palettes().push_back(WithEveryColourSet(palette));
    return Palettes().back();
}

void UseSharedPalette(QWidget* widget) {
    const QPalette now = widget->palette();
    const QPalette shared = SharedPalette(now);
    if (!now.isCopyOf(shared)) {
        widget->setPalette(shared);
    }
}
