/*
 * Holds the user's settings as global variables that start at their defaults, and reports a change
 * of ExactRowReduction to the one registered listener.
 */
#include "AppSettings.h"

#include <utility>

int BackgroundStyle = DefaultBackgroundStyle;
int PrintWeight = DefaultPrintWeight;
int PrintSize = DefaultPrintSize;
int FinePlot = DefaultFinePlot;
int ExactRowReduction = DefaultExactRowReduction;

namespace {
std::function<void()> g_exactRowReductionListener;
}

void SelectExactRowReduction(int value) {
    const int on = value == 1 ? 1 : 0;
    if (on == ExactRowReduction) {
        return;
    }
    // Stored before the listener runs, so a listener that reads the setting sees the new value.
    ExactRowReduction = on;
    if (g_exactRowReductionListener) {
        g_exactRowReductionListener();
    }
}

void SetExactRowReductionListener(std::function<void()> listener) {
    g_exactRowReductionListener = std::move(listener);
}
