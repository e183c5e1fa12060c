/*
 * Checks the zoom, grid and print size rules that act on plain CGraphState values, with no window
 * or drawing involved. Zoom is held as a pair, zoomIn for the direction and zoom for the factor,
 * and StepZoom, ResetZoom and ZoomText have to agree on it. The table tests build a fresh state
 * for each case, while the last test carries one state through a sequence, so its order matters.
 */
#include "GraphSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        // A new state per case, so a grid switched off by one case cannot leak into the next;
        // drawGrid is left at its default.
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
    // 4 and 0 are not sizes on the menu and fall back to position 1, the one for size 8.
    EXPECT_EQ(PrintSizeMenuPosition(4), 1);
    EXPECT_EQ(PrintSizeMenuPosition(0), 1);
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST), 10);
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST + 4), 3);
    // The five size commands have consecutive ids, so offset 5 is the first past the end; 0 means
    // the command is no print size.
    EXPECT_EQ(PrintSizeOfCommand(ID_PRINT_SIZE_FIRST + 5), 0);
    EXPECT_EQ(PrintSizeOfCommand(ID_PLOT_PRINT), 0);
}

// The zoom along Graph Setup's one scale, written as it shows: "Zoom out 3", "Zoom in 2".
std::string Stepped(int zoomIn, int zoom, const std::vector<int>& steps) {
    CGraphState state;
    state.zoomIn = zoomIn;
    state.zoom = zoom;
    for (int direction : steps) {
        // The result is ignored: a step refused at a bound is not saved up, so zoom in 100 with
        // steps 1, 1, -1 ends at 99.
        StepZoom(state, direction);
    }
    return ZoomText(state);
}

TEST(GraphSettingsTest, ZoomStepsRunAlongOneScaleThroughScaleOne) {
    struct Case {
        const char* name;
        int zoomIn;
        int zoom;
        std::vector<int> steps;
        const char* expected;
    };
    const Case cases[] = {
        {"in from the default", 0, 1, {1}, "Zoom in 2"},
        {"out from the default", 0, 1, {-1}, "Zoom out 2"},
        {"in twice", 0, 1, {1, 1}, "Zoom in 3"},
        {"out from zoom in 3", 1, 3, {-1}, "Zoom in 2"},
        {"scale 1 from the zoom in side", 1, 2, {-1}, "Zoom in 1"},
        {"through scale 1 from zoom in", 1, 2, {-1, -1}, "Zoom out 2"},
        {"scale 1 from the zoom out side", 0, 2, {1}, "Zoom out 1"},
        {"through scale 1 from zoom out", 0, 3, {1, 1, 1}, "Zoom in 2"},
        {"zoom in 1 steps in to 2", 1, 1, {1}, "Zoom in 2"},
        {"zoom in 1 steps out to zoom out 2", 1, 1, {-1}, "Zoom out 2"},
        {"there and back", 0, 5, {1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1}, "Zoom out 5"},
        {"bound of zoom in", 1, 99, {1, 1, 1}, "Zoom in 100"},
        {"bound of zoom out", 0, 100, {-1}, "Zoom out 100"},
        {"back from the bound at once", 1, 100, {1, 1, -1}, "Zoom in 99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stepped(c.zoomIn, c.zoom, c.steps), c.expected) << c.name;
    }
}

TEST(GraphSettingsTest, ZoomStepsTellAChangeAndKeepTheGrid) {
    CGraphState state;
    state.gridStep = 3;
    state.drawGrid = 1;
    EXPECT_TRUE(StepZoom(state, -1));
    EXPECT_EQ(state.gridStep, 3);
    EXPECT_EQ(state.drawGrid, 1);
    state.zoom = 100;
    EXPECT_FALSE(StepZoom(state, -1));
    // Direction 0 is no step at all and reports no change.
    EXPECT_FALSE(StepZoom(state, 0));
    EXPECT_TRUE(ResetZoom(state));
    EXPECT_EQ(ZoomText(state), "Zoom out 1");
    EXPECT_FALSE(ResetZoom(state));
    state.zoomIn = 1; // Zoom in 1: the same picture, but not Graph Setup's default
    EXPECT_TRUE(ResetZoom(state));
    EXPECT_EQ(state.zoomIn, 0);
}

} // namespace
