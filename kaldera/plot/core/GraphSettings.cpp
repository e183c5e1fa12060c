#include "GraphSettings.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, PrintSizeCommandCount> PrintSizes{10, 8, 6, 5, 3};
// The range of Graph Setup's zoom factor field.
constexpr int kMinimumZoom = 1;
constexpr int kMaximumZoom = 100;

} // namespace

bool StepZoom(CGraphState& state, int direction) {
    if (direction == 0) {
        return false;
    }
    const int before = state.zoom;
    const int beforeIn = state.zoomIn;
    const int zoom = std::clamp(state.zoom, kMinimumZoom, kMaximumZoom);
    // A step towards the side the zoom is on enlarges the factor; one away shrinks it down to
    // scale 1, which the next step leaves for factor 2 of the other side.
    const bool outward = (direction > 0) == (state.zoomIn == 1);
    if (outward) {
        state.zoom = std::min(zoom + 1, kMaximumZoom);
    } else if (zoom > kMinimumZoom) {
        state.zoom = zoom - 1;
    } else {
        state.zoomIn = direction > 0 ? 1 : 0;
        state.zoom = 2;
    }
    return state.zoom != before || state.zoomIn != beforeIn;
}

bool ResetZoom(CGraphState& state) {
    const bool changed = state.zoom != 1 || state.zoomIn != 0;
    state.zoomIn = 0;
    state.zoom = 1;
    return changed;
}

std::string ZoomText(const CGraphState& state) {
    return std::string(state.zoomIn ? "Zoom in " : "Zoom out ") + std::to_string(state.zoom);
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
