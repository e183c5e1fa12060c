/*
 * Owns the run's single settings object and tells one listener when ExactRowReduction changes.
 */
#include "RunSettings.h"

#include <utility>

namespace {
std::function<void()> g_exactRowReductionListener;
}

CRunSettings& RunSettings() {
    // Built at the first call, so initializers of globals in other files can already use it.
    static CRunSettings settings;
    return settings;
}

// Assigns in place, so references to the object stay valid; the listener is neither called nor
// removed.
void ResetRunSettings() {
    RunSettings() = CRunSettings{};
}

void SelectExactRowReduction(int value) {
    const int on = value == 1 ? 1 : 0;
    if (on == RunSettings().ExactRowReduction) {
        return;
    }
    RunSettings().ExactRowReduction = on;
    if (g_exactRowReductionListener) {
        g_exactRowReductionListener();
    }
}

void SetExactRowReductionListener(std::function<void()> listener) {
    g_exactRowReductionListener = std::move(listener);
}
