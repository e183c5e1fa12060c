#pragma once

#include "PlotFacts.h"
#include "RationalFunc.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The Trapezoidal Rule and Simpson Rule tools: the integral of F from a to b over n
// subintervals. The partition points live as texts written as result numbers are
// (FormatResultNumber: «0», «0.50», «-3»; the tool's drop-down list), and every computation reads
// the points back from those texts, so F is evaluated at the points as written. The two rules
// differ only in their weights, the solution factor and the error bound, which only the trapezoidal
// rule has.

enum class IntegralRule { Trapezoid, Simpson };

struct CIntegralLimits {
    double n = 0.0; // partitions (fractional n gives a fractional step)
    double a = 1.0; // lower limit
    double b = 2.0; // upper limit
};

// The texts written into the lower limit field when the upper limit lies below it: the upper
// limit as a partition point is written, tidied («-.50»); empty when the limits are in order.
std::optional<std::string> LowerLimitCorrection(double a, double b);

// More partition points than any list of them is built with: the Partitions field allows
// 200, and a partition count beyond this many points is cut here, so that a list is made in
// milliseconds whatever n a caller passes.
constexpr std::size_t MaxPartitionPoints = 65536;

// The partition points from a in steps of (b - a) / n up to b, plus a last point that
// rounding in the additions pushed just above b when its text does not exceed b's. Empty
// (keep the list as it is) when n is 0. Always ends: when the step does not advance x (a
// equal to b, a step too small, a negative step) the points end after the current one, so
// equal limits give the single point a, and a lower limit above the upper gives no point
// or one. There are never more than n + 2 points (rounding in many additions could
// otherwise add more), and never more than MaxPartitionPoints.
std::optional<std::vector<std::string>> BuildPartition(const CIntegralLimits& limits);

// The result texts of one recompute; an empty solution or error leaves that place as it is.
struct CIntegralResults {
    std::string value;                   // F(Xi), "%.4f"
    std::string weighted;                // mF(Xi), "%.4f"
    std::optional<std::string> solution; // the approximation, "%.4f"
    std::optional<std::string> error;    // the error bound line (trapezoidal rule only)
    bool refreshPlot = false;            // false when F was undefined at the selected point
};

// The recompute for the selected point of the integrand f (index into points; no point when out of
// range, as before the first partition: then every place reads "Undefined!"). With totals false
// only the selected point's two places are computed (a selection change).
CIntegralResults RecomputeIntegral(IntegralRule rule, const RationalFunc& f,
                                   const std::vector<std::string>& points, int selected,
                                   const CIntegralLimits& limits, bool totals);

// Title (string 6 or 9; printed at size 20 or 15), curve 0 for F and style entry 1 for the
// limit markers, no legend.
CPlotFacts IntegralPlotFacts(IntegralRule rule);

// The printed lines below the equation: partitions, solution and (trapezoidal rule) error.
std::vector<std::string> IntegralPrintedLines(IntegralRule rule, const std::string& partitions,
                                              const std::string& solution,
                                              const std::string& error);
