/*
 * Checks the plot facts of eight tools against a table written out here: window title, curve pens,
 * legend, what the Plot button does and the size of the printed title. A row pairs a tool's facts
 * function with the expected value, and one parameterised test calls the function and compares the
 * two whole structs. When they differ, GoogleTest uses the PrintTo functions to show both in words
 * instead of raw bytes.
 */
#include "ChainRuleModel.h"
#include "DerivativeModel.h"
#include "IntegralModel.h"
#include "PolyIntersectModel.h"
#include "QuadraticModel.h"
#include "StringIds.h"
#include "TrigModel.h"
#include "UserFuncModel.h"

#include <gtest/gtest.h>

#include <ostream>

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup.
// The base goes back to decimal because std::hex stays set on the stream and would change the
// numbers printed next. RGB puts red in the lowest byte, so kNavy shows as 800000 and kMaroon as
// 80.
void PrintTo(const CCurveStyle& pen, std::ostream* out) {
    *out << "{style " << pen.penStyle << ", colour " << std::hex << pen.color << std::dec << "}";
}

void PrintTo(const CPlotFacts& facts, std::ostream* out) {
    *out << "title " << facts.titleId << " \"" << facts.title << "\" printed at "
         << facts.printedTitleSize << ", curves";
    for (const CCurveFacts& curve : facts.curves) {
        *out << " screen ";
        PrintTo(curve.screenPen, out);
        *out << " paper ";
        PrintTo(curve.paperPen, out);
    }
    *out << ", legend";
    for (const std::string& label : facts.legend) {
        *out << " \"" << label << "\"";
    }
    *out << ", Plot " << (facts.plotButtonRedraws ? "redraws" : "focuses");
}

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);

// The text in tool becomes the end of the test's name, so it must be unique and made of letters
// and digits. A plain function pointer is enough for facts because the lambdas in the table
// capture nothing.
struct PlotFactsCase {
    const char* tool;
    CPlotFacts (*facts)();
    CPlotFacts expected;
};

class PlotFactsTest : public ::testing::TestWithParam<PlotFactsCase> {};

TEST_P(PlotFactsTest, TitlePensLegendAndPlotButton) {
    EXPECT_EQ(GetParam().facts(), GetParam().expected);
}

// Rows that stop after the button flag leave title and printedTitleSize at the defaults of
// CPlotFacts. The first row runs as Tools/PlotFactsTest.TitlePensLegendAndPlotButton/ChainRule.
INSTANTIATE_TEST_SUITE_P(
    Tools, PlotFactsTest,
    ::testing::Values(
        PlotFactsCase{
            "ChainRule",
            &ChainRulePlotFacts,
            {IDS_CHAIN_RULE_TITLE,
             {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}, {{PS_SOLID, kMaroon}, {PS_DOT, kMaroon}}},
             {"F(x)", "F'(x)"},
             true}},
        PlotFactsCase{"Derivatives",
                      &DerivativePlotFacts,
                      {IDS_DERIVATIVE_TITLE,
                       {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}},
                        {{PS_SOLID, kMaroon}, {PS_DOT, kMaroon}},
                        {{PS_SOLID, kTeal}, {PS_DASH, kTeal}}},
                       {"F(x)", "F'(x)", "F''(x)"},
                       true}},
        PlotFactsCase{
            "PolyIntersect",
            &PolyIntersectPlotFacts,
            {0,
             {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}, {{PS_SOLID, kMaroon}, {PS_DOT, kMaroon}}},
             {"F1(x)", "F2(x)"},
             true,
             "Polynomial Intersection",
             20}},
        // Entry 1 is the pen of the limit markers.
        PlotFactsCase{
            "Trapezoid",
            [] { return IntegralPlotFacts(IntegralRule::Trapezoid); },
            {IDS_TRAPEZOIDAL_TITLE,
             {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}, {{PS_SOLID, kMaroon}, {PS_SOLID, kMaroon}}},
             {},
             true,
             "",
             20}},
        PlotFactsCase{
            "Simpson",
            [] { return IntegralPlotFacts(IntegralRule::Simpson); },
            {IDS_SIMPSON_TITLE,
             {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}, {{PS_SOLID, kMaroon}, {PS_SOLID, kMaroon}}},
             {},
             true,
             "",
             15}},
        PlotFactsCase{"Quadratic",
                      &QuadraticPlotFacts,
                      {IDS_QUADRATIC_TITLE, {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}}, {}, false}},
        PlotFactsCase{"Trigonometry",
                      &TrigPlotFacts,
                      {IDS_TRIGONOMETRY_TITLE,
                       {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}},
                        {{PS_SOLID, kMaroon}, {PS_DOT, kNavy}},
                        {{PS_SOLID, kTeal}, {PS_DASH, kNavy}}},
                       {"Sine", "Cos", "Tan"},
                       true}},
        PlotFactsCase{
            "UserFunction",
            &UserFuncPlotFacts,
            {IDS_USER_FUNCTION_TITLE, {{{PS_SOLID, kNavy}, {PS_SOLID, kNavy}}}, {}, true}}),
    [](const ::testing::TestParamInfo<PlotFactsCase>& row) { return row.param.tool; });

} // namespace
