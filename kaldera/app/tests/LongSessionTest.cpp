// Qt's pixmap cache holds the style's drawings under keys made of the palette's cache key;
// QPixmapCache::totalUsed() (its size in KiB) is declared for tests only.
#define Q_TEST_QPIXMAPCACHE
#include "CommandIds.h"
#include "ProgramFixture.h"

#include <QPixmapCache>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>

namespace {

std::size_t LiveHeap() {
    return mallinfo2().uordblks;
}

// A long session: tools opened from the main window hundreds of times, each painted.
class LongSession : public ProgramFixture {
protected:
    void OpenPaintAndClose(int command) {
        WithTool(command, [](CDialog& tool) { tool.GetSafeHwnd()->repaint(); });
    }
};

// Every dialog has palettes of its own making, but dialogs of the same colours must draw with
// the same palettes: the style caches its drawings of drop-down lists and buttons under the
// palette's key, and a new key for every dialog would fill the cache with drawings no later
// dialog uses. Without shared palettes each of these dialogs adds some 20 KB.
TEST_F(LongSession, ToolsWithDropDownListsOpenedHundredsOfTimesLeaveTheMemoryAsItWas) {
    const int tools[] = {ID_CALCULUS_TRAPEZOIDAL, ID_MATRIX_OPERATIONS};
    constexpr int kWarmUp = 100;
    constexpr int kMore = 300;
    for (int n = 0; n < kWarmUp; ++n) {
        OpenPaintAndClose(tools[n % 2]);
    }
    const std::size_t heapBefore = LiveHeap();
    const int cacheBefore = QPixmapCache::totalUsed();
    for (int n = 0; n < kMore; ++n) {
        OpenPaintAndClose(tools[n % 2]);
    }
    const std::size_t heapAfter = LiveHeap();
    EXPECT_LE(QPixmapCache::totalUsed(), cacheBefore);
    // A generous bound: 300 more dialogs without shared palettes hold some 6 MB more.
    EXPECT_LT(heapAfter, heapBefore + 512 * 1024)
        << "live heap grew from " << heapBefore << " to " << heapAfter << " bytes";
}

} // namespace
