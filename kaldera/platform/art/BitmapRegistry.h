#pragma once

#include "GdiTypes.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class QIcon;
class QImage;
class QPainter;
class QPixmap;

// Bitmaps and icons of the program by resource name (bitmaps, case-insensitive, e.g. "OKU",
// "PATTERN1", the toolbar strip "2") and number (icons, e.g. 2 and 113). A bitmap is drawn by
// a painter function at its size in logical pixels, so it is rendered sharp at any device
// pixel ratio, or given as pixels.
using BitmapPainter = std::function<void(QPainter& painter)>;

void RegisterBitmap(std::string_view name, int width, int height, BitmapPainter paint);
// Pixels row by row from the top (width * height colours).
void RegisterBitmapPixels(std::string_view name, int width, int height,
                          const std::vector<COLORREF>& pixels);
bool HasBitmap(std::string_view name);
// Size in logical pixels; (0, 0) when unknown.
CSize GetBitmapSize(std::string_view name);
// The bitmap rendered for a device pixel ratio (cached); a null pixmap when unknown.
QPixmap LoadBitmapPixmap(std::string_view name, double devicePixelRatio = 1.0);

// A registered bitmap drawn ahead, when the program was built, for one device pixel ratio:
// its pixels as 32-bit premultiplied ARGB words of this machine, row by row, in memory that
// lives as long as the program. LoadBitmapPixmap takes them instead of drawing (data of the
// wrong size is ignored). Registering the bitmap again drops them.
void RegisterPrerenderedBitmap(std::string_view name, double devicePixelRatio,
                               const unsigned char* pixels, std::size_t size);
// The same for an icon (its pictures for ratios 1, 2 and 4).
void RegisterPrerenderedIcon(int id, double devicePixelRatio, const unsigned char* pixels,
                             std::size_t size);
// The bitmap or icon drawn by its painter for a device pixel ratio, whatever was drawn ahead
// (what the build draws ahead); a null image when unknown.
QImage PaintBitmapImage(std::string_view name, double devicePixelRatio);
QImage PaintIconImage(int id, double devicePixelRatio);
// Registers what the build drew ahead of the standard artwork (RegisterStandardArtwork
// calls it).
void RegisterPrerenderedArtwork();

void RegisterIcon(int id, int size, BitmapPainter paint);
// The icon with renderings at 1x and 2x; a null icon when unknown.
QIcon LoadIconResource(int id);
bool HasIcon(int id);

// Drops the rendered pixmaps (before the application object goes; InitPlatform arranges it).
void ClearBitmapCache();

// Registers the program's artwork: the toolbar strip "2" (11 images of 16 x 15), the picture
// buttons (caption + "U"/"D", 63 x 39, and "INTEGRALU" 14 x 100) and icons 2 and 113.
void RegisterStandardArtwork();
