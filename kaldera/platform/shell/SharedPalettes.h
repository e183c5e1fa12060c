#pragma once

class QPalette;
class QWidget;

// Palettes shared by every widget of the same colours. The style names its cached drawings
// (a drop-down list's frame and arrow, a button's bevel) by the palette's cache key, and a
// palette that a widget resolves from its parent's has a key of its own even when its colours
// are the same as another's; so every dialog opened would add drawings to the cache that no
// later dialog finds.

// The shared palette with the colours of palette (in every group and role).
QPalette SharedPalette(const QPalette& palette);
// Gives widget the shared palette with the colours it has now; what it draws stays the same.
void UseSharedPalette(QWidget* widget);
