#pragma once

#include "GdiTypes.h"

// The pen of one curve and of its legend line.
struct CCurveStyle {
    int penStyle = PS_SOLID;
    COLORREF color = RGB(0, 0, 128);
    friend bool operator==(const CCurveStyle&, const CCurveStyle&) = default;
};

constexpr int MaxPlotCurves = 3;
