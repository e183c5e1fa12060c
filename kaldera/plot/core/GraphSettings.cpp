/*
 * Applies the grid-density rule and translates between print sizes, menu positions and menu
 * commands through one ordered table.
 */
#include "GraphSettings.h"

#include <array>

namespace {
constexpr std::array<int, PrintSizeCommandCount> PrintSizes{10, 8, 6, 5, 3};
}

bool ApplyGridCheck(CGraphState& state) {
    // Compares without dividing: with gridStep 10, zoom 5 keeps the grid (10 > 10 fails) and zoom
    // 6 drops it.
    if (state.zoomIn == 0 && 2 * state.zoom > state.gridStep) {
        state.drawGrid = 0;
        return true;
    }
    return false;
}

int PrintSizeMenuPosition(int printSize) {
    for (std::size_t i = 0; i < PrintSizes.size(); ++i) {
        if (PrintSizes[i] == printSize) {
            return static_cast<int>(i);
        }
    }
    return 1;
}

int PrintSizeOfCommand(int command) {
    const int index = command - FirstPrintSizeCommand;
    if (index < 0 || index >= PrintSizeCommandCount) {
        return 0;
    }
    return PrintSizes[static_cast<std::size_t>(index)];
}
