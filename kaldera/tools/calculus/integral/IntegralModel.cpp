/*
 * Turns the rule, the integrand and the limits into the texts that the tool shows. BuildPartition
 * writes the partition points as texts; RecomputeIntegral reads them back as numbers, evaluates F
 * there and weighs the values into the approximation and, for the trapezoidal rule, an error
 * bound. No state is kept between calls, so the caller has to pass points that belong to the
 * limits it passes. A result that cannot be computed becomes the IDS_UNDEFINED text.
 */
#include "IntegralModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringIds.h"
#include "StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A rounded text gives the rounded number: "0.33" reads as 0.33, not as 1/3. atof follows the
// decimal separator of the current C locale and gives 0 for text that is no number.
double PointValue(const std::string& text) {
    return std::atof(text.c_str());
}

// F and F'' at x, empty where F is undefined.
std::optional<double> ValueAt(const RationalFunc& f, double x) {
    const CValue v = f.Value(x);
    return v.Undefined ? std::nullopt : std::optional<double>(v.value);
}
std::optional<double> SecondDerivativeAt(const RationalFunc& f, double x) {
    const CValue s = f.SecondDerivative(x);
    return s.Undefined ? std::nullopt : std::optional<double>(s.value);
}

// The weight m of point i of count points.
double Weight(IntegralRule rule, std::size_t i, std::size_t count) {
    // Tested before the rule, so the end points weigh 1 under both rules, and so does a single
    // point.
    if (i == 0 || i + 1 == count) {
        return 1.0;
    }
    if (rule == IntegralRule::Trapezoid) {
        return 2.0;
    }
    // Simpson weights alternate by index: five points weigh 1 4 2 4 1, and the four points of an
    // odd n weigh 1 4 2 1.
    return i % 2 == 1 ? 4.0 : 2.0;
}

std::string Solution(IntegralRule rule, const RationalFunc& f,
                     const std::vector<std::string>& points, const CIntegralLimits& limits) {
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<double> v = ValueAt(f, PointValue(points[i]));
        if (!v) {
            return LoadResString(IDS_UNDEFINED);
        }
        sum += Weight(rule, i, points.size()) * *v;
    }
    if (limits.n == 0.0) {
        return LoadResString(IDS_UNDEFINED);
    }
    // X^2 on [0, 2] with n = 4: the trapezoidal sum is 0 + 0.5 + 2 + 4.5 + 4 = 11, and 2 / (2 * 4)
    // * 11 = 2.75. Simpson's sum is 16, and 2 / (3 * 4) * 16 = 2.6667.
    const double factor = rule == IntegralRule::Trapezoid ? 2.0 : 3.0;
    return FormatFixed((limits.b - limits.a) / (factor * limits.n) * sum, 4);
}

// (b - a)^3 max|F''| / (12 n^2), the maximum taken over the partition points.
std::string ErrorBound(const RationalFunc& f, const std::vector<std::string>& points,
                       const CIntegralLimits& limits) {
    if (limits.n == 0.0) {
        return LoadResString(IDS_UNDEFINED);
    }
    double largest = 0.0;
    for (const std::string& point : points) {
        const std::optional<double> s = SecondDerivativeAt(f, PointValue(point));
        if (!s) {
            return LoadResString(IDS_UNDEFINED);
        }
        // Without the absolute value a negative F'' would lose against the starting 0, and -X^2
        // would get the bound 0.
        largest = std::max(largest, std::fabs(*s));
    }
    // The bound is written with "%.6f": an overflow of the cube is not reported, it counts 0.
    const double bound =
        SafePow(limits.b - limits.a, 3.0).value * largest / (12.0 * limits.n * limits.n);
    return std::string(LoadResString(IDS_MAXIMUM_ERROR)) + " " + FormatFixed(bound, 6);
}

// floor(n) + 2 points at most (n + 1 of the steps and one pushed above b), and never more
// than MaxPartitionPoints; a negative or non-numeric n takes no step beyond a.
std::size_t PartitionPointBound(double n) {
    // Written as a negation so that a NaN, which fails every ordering comparison, also ends up
    // here.
    if (!(n >= 0.0)) {
        return 1;
    }
    // Has to come before the cast below: converting a double too large for size_t is undefined
    // behaviour.
    if (n >= static_cast<double>(MaxPartitionPoints)) {
        return MaxPartitionPoints;
    }
    return std::min(static_cast<std::size_t>(n) + 2, MaxPartitionPoints);
}

} // namespace

std::optional<std::string> LowerLimitCorrection(double a, double b) {
    // Equal limits count as being in order. OnLimitsChange relies on this to stop after one
    // correction.
    if (!(b < a)) {
        return std::nullopt;
    }
    std::string text = FormatResultNumber(b);
    TidyEquationText(text);
    return text;
}

std::optional<std::vector<std::string>> BuildPartition(const CIntegralLimits& limits) {
    if (limits.n == 0.0) {
        return std::nullopt;
    }
    const double h = (limits.b - limits.a) / limits.n;
    const std::size_t most = PartitionPointBound(limits.n);
    std::vector<std::string> points;
    double x = limits.a;
    // The negated comparison lets a NaN x in for one point; the advance check below then ends the
    // loop.
    while (!(x > limits.b)) {
        if (points.size() == most) {
            return points;
        }
        points.push_back(FormatResultNumber(x));
        const double next = x + h;
        // Catches a zero, negative or NaN step and one lost in rounding, which would otherwise
        // repeat the same point up to the limit. x stays at or below b here, so the block after
        // the loop adds nothing.
        if (!(next > x)) {
            break;
        }
        x = next;
    }
    if (x > limits.b && points.size() < most) {
        const std::string last = FormatResultNumber(x);
        // Comparing the written texts tells rounding from a real overshoot. On [0, 0.23] with n =
        // 3 the last sum reads "0.23" like b and is added; on [0, 3] with n = 1.5 it reads "4" and
        // is left out.
        if (!(PointValue(last) > PointValue(FormatResultNumber(limits.b)))) {
            points.push_back(last);
        }
    }
    return points;
}

CIntegralResults RecomputeIntegral(IntegralRule rule, const RationalFunc& f,
                                   const std::vector<std::string>& points, int selected,
                                   const CIntegralLimits& limits, bool totals) {
    const std::string undefined = LoadResString(IDS_UNDEFINED);
    const bool trapezoid = rule == IntegralRule::Trapezoid;
    CIntegralResults out;
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    const bool hasPoint = selected >= 0 && static_cast<std::size_t>(selected) < points.size();
    const std::optional<double> value =
        hasPoint ? ValueAt(f, PointValue(points[static_cast<std::size_t>(selected)]))
                 : std::optional<double>{};
    if (!value) {
        // This path ignores totals: even a selection change overwrites the solution, and the error
        // bound where there is one.
        out.value = out.weighted = undefined;
        out.solution = undefined;
        if (trapezoid) {
            out.error = undefined;
        }
        // Without a point the function still changed: only an undefined F keeps the plot.
        out.refreshPlot = !hasPoint;
        return out;
    }
    const std::size_t i = static_cast<std::size_t>(selected);
    out.value = FormatFixed(*value, 4);
    const double weight = Weight(rule, i, points.size());
    out.weighted = weight == 1.0 ? out.value : FormatFixed(weight * *value, 4);
    if (totals) {
        out.solution = Solution(rule, f, points, limits);
        if (trapezoid) {
            out.error = ErrorBound(f, points, limits);
        }
    }
    out.refreshPlot = true;
    return out;
}

CPlotFacts IntegralPlotFacts(IntegralRule rule) {
    CPlotFacts facts;
    const bool trapezoid = rule == IntegralRule::Trapezoid;
    facts.titleId = trapezoid ? IDS_TRAPEZOIDAL_TITLE : IDS_SIMPSON_TITLE;
    facts.printedTitleSize = trapezoid ? 20 : 15;
    facts.curves = {
        {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_SOLID, RGB(128, 0, 0)}},
    };
    return facts;
}

std::vector<std::string> IntegralPrintedLines(IntegralRule rule, const std::string& partitions,
                                              const std::string& solution,
                                              const std::string& error) {
    // The second space after "Solution" lines its equals sign up with the one after "Partition".
    std::vector<std::string> lines{"Partition = " + partitions, "Solution  = " + solution};
    if (rule == IntegralRule::Trapezoid) {
        lines.push_back("Error: " + error);
    }
    return lines;
}
