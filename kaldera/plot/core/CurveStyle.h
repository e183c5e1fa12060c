#pragma once

#include "GdiTypes.h"

#include <array>

// The pen of one curve and of its legend line.
struct CCurveStyle {
    int penStyle = PS_SOLID;
    COLORREF color = RGB(0, 0, 128);
    friend bool operator==(const CCurveStyle&, const CCurveStyle&) = default;
};

constexpr int MaxPlotCurves = 3;

// The program-wide curve style table: entry k is the pen of a tool's curve k. Every plot
// window fills the entries it uses before it draws, with its screen or its paper pens.
extern std::array<CCurveStyle, MaxPlotCurves> CurveStyleTable;
