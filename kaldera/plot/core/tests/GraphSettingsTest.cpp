/*
 * Checks two settings rules: the grid is switched off when gridStep divided by the zoom-out factor
 * falls below two pixels, and print sizes translate to menu positions and back from command ids.
 */
#include "GraphSettings.h"

#include <gtest/gtest.h>

namespace {

struct GridCase {
    int zoomIn;
    int zoom;
    int gridStep;
    int expectedGrid;
};

TEST(GraphSettingsTest, GridCheckSwitchesOffGridsCloserThanTwoPixels) {
    const GridCase cases[] = {
        {0, 1, 10, 1},  // defaults
        {0, 5, 10, 1},  // 2 pixels apart: kept
        {0, 6, 10, 0},  // 10 / 6 = 1 pixel
        {0, 20, 10, 0}, // 0 pixels
        {1, 100, 1, 1}, // zoomed in the grid only grows
    };
    for (const GridCase& c : cases) {
        CGraphState state;
        state.zoomIn = c.zoomIn;
        state.zoom = c.zoom;
        state.gridStep = c.gridStep;
        ApplyGridCheck(state);
        EXPECT_EQ(state.drawGrid, c.expectedGrid) << c.zoom << " / " << c.gridStep;
    }
}

TEST(GraphSettingsTest, PrintSizeMenuPositionsAndCommands) {
    EXPECT_EQ(PrintSizeMenuPosition(10), 0);
    EXPECT_EQ(PrintSizeMenuPosition(8), 1);
    EXPECT_EQ(PrintSizeMenuPosition(6), 2);
    EXPECT_EQ(PrintSizeMenuPosition(5), 3);
    EXPECT_EQ(PrintSizeMenuPosition(3), 4);
    // 4 and 0 have no menu entry of their own and fall back to position 1, the entry of size 8.
    EXPECT_EQ(PrintSizeMenuPosition(4), 1);
    EXPECT_EQ(PrintSizeMenuPosition(0), 1);
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST), 10);
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST + 4), 3);
    // The five size commands are consecutive ids; one past the last, or an unrelated id, gives 0.
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST + 5), 0);
    EXPECT_EQ(PrintSizeOfCommand(ID_PLOT_PRINT), 0);
}

} // namespace
