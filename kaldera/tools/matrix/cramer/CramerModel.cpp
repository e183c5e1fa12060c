/*
 * Solves 2 to 4 linear equations by Cramer's rule and turns the outcome into texts for the dialog,
 * the plot and the printout. CCramerSystem keeps the typed texts together with their numbers.
 * SolveCramer hands lists of grid columns to CramerDeterminant, first the coefficients, then the
 * same list with one column replaced by the constants. The determinant functions and FormatResult
 * share the global OverflowFlag, so a determinant has to be formatted before the next one is
 * taken. The line, caption and print functions supply the plot window with its content.
 */
#include "CramerModel.h"

#include "EquationText.h"
#include "NumEditRules.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringTable.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t kCellTextLimit = 19; // cell texts copied into the plot caption

// Column n holds the constants and belongs to the grid, so columns run to n inclusive while rows
// stop at n - 1. For 3 variables (3, 2) is the last cell and (4, 0) is outside.
bool InGrid(int n, int column, int row) {
    return column >= 0 && column <= n && row >= 0 && row < n;
}

// Adds term to sum and checks the partial sum: false (sum 0, flag set) at an overflow.
bool Accumulate(double& sum, double term) {
    sum += term;
    if (CheckOverflow(sum)) {
        sum = 0.0;
        return false;
    }
    return true;
}

// For the rows 2 3 and 1 -1 with p = 0 and q = 1 this is 2 x -1 - 1 x 3 = -5.
double Determinant2(const CCramerSystem& s, int p, int q) {
    const double d = s.Value(p, 0) * s.Value(q, 1) - s.Value(p, 1) * s.Value(q, 0);
    CheckOverflow(d);
    return d;
}

// The three positive products come first, and this order decides whether a partial sum overflows:
// with nine cells of 999 the second sum is 1994005998, although all six terms together cancel to
// 0.
double Determinant3(const CCramerSystem& s, int p, int q, int r) {
    const auto a = [&s](int column, int row) { return s.Value(column, row); };
    const double terms[] = {
        a(p, 0) * a(q, 1) * a(r, 2),  a(p, 2) * a(q, 0) * a(r, 1),  a(p, 1) * a(q, 2) * a(r, 0),
        -a(p, 2) * a(q, 1) * a(r, 0), -a(p, 0) * a(q, 2) * a(r, 1), -a(p, 1) * a(q, 0) * a(r, 2),
    };
    double sum = 0.0;
    for (double term : terms) {
        // Stopping here keeps the flag set; checking a further term on the restarted sum could
        // clear it.
        if (!Accumulate(sum, term)) {
            break;
        }
    }
    return sum;
}

// The 24 terms are taken in lexicographic order of the permutation sigma, starting with the
// identity: (0 1 2 3), (0 1 3 2), (0 2 1 3), ... (3 2 1 0). The term of sigma is
// sign(sigma) x A(c[sigma(0)], 0) x A(c[sigma(1)], 1) x A(c[sigma(2)], 2) x A(c[sigma(3)], 3):
// row i takes grid column c[sigma(i)] of the chosen columns c.
double Determinant4(const CCramerSystem& s, std::span<const int> c) {
    // next_permutation reaches all 24 orders only when it starts from the sorted one.
    std::array<int, 4> sigma{0, 1, 2, 3};
    double sum = 0.0;
    do {
        // An odd number of inversions makes the term negative: (0 1 3 2) has one, while (1 0 3 2)
        // has two and stays positive.
        int inversions = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                inversions +=
                    sigma[static_cast<std::size_t>(i)] > sigma[static_cast<std::size_t>(j)];
            }
        }
        double term = inversions % 2 == 0 ? 1.0 : -1.0;
        for (int row = 0; row < 4; ++row) {
            term *= s.Value(c[static_cast<std::size_t>(sigma[static_cast<std::size_t>(row)])], row);
        }
        if (!Accumulate(sum, term)) {
            break;
        }
    } while (std::next_permutation(sigma.begin(), sigma.end()));
    return sum;
}

std::string Truncated(const std::string& text) {
    return text.substr(0, kCellTextLimit);
}

// Equation i of the caption, before tidying: «2X!1+3.00X!2 = 6», «0 =? 5».
std::string EquationOf(const CCramerSystem& s, int i) {
    std::string text;
    // The cell's number decides whether a term appears, not its text, so a coefficient typed as
    // 0.0 or as letters drops out.
    const bool hasX1 = s.Value(0, i) != 0.0;
    if (hasX1) {
        text += Truncated(s.Text(0, i)) + "X!1";
    }
    const double b = s.Value(1, i);
    if (b != 0.0) {
        // The explicit sign joins the term to a preceding X1 term; standing alone, 2.5 gives
        // 2.50X!2 without a plus.
        text += (hasX1 ? FormatSignedFixed(b, 2) : FormatFixed(b, 2)) + "X!2";
    }
    text += text.empty() ? "0 =? " : " = ";
    return text + Truncated(s.Text(2, i));
}

} // namespace

// The clamp keeps m_n within the fixed arrays and within the sizes CramerDeterminant handles: 1
// becomes 2, and 9 becomes 4.
CCramerSystem::CCramerSystem(int variables) : m_n(std::clamp(variables, 2, CramerMaxVariables)) {}

// Text and number are stored together so that they cannot drift apart; «abc» keeps its text but
// counts as 0.
void CCramerSystem::SetCell(int column, int row, std::string_view text) {
    if (!InGrid(m_n, column, row)) {
        return;
    }
    const auto c = static_cast<std::size_t>(column);
    const auto r = static_cast<std::size_t>(row);
    m_text[c][r] = std::string(text);
    m_value[c][r] = NumEditValue(text);
}

const std::string& CCramerSystem::Text(int column, int row) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    return InGrid(m_n, column, row)
               ? m_text[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]
               : none;
}

double CCramerSystem::Value(int column, int row) const {
    return InGrid(m_n, column, row)
               ? m_value[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]
               : 0.0;
}

// Swapping two columns in c flips the sign. Any other size gives 0 and leaves OverflowFlag as it
// was.
double CramerDeterminant(const CCramerSystem& system, std::span<const int> c) {
    switch (c.size()) {
    case 2:
        return Determinant2(system, c[0], c[1]);
    case 3:
        return Determinant3(system, c[0], c[1], c[2]);
    case 4:
        return Determinant4(system, c);
    default:
        return 0.0;
    }
}

std::array<std::string, 9> SolveCramer(const CCramerSystem& system) {
    // Index k of the result is static 137 + k: D, DX1 .. DX4, X1 .. X4. The texts are made in
    // the order the flag passes through them: each solution is formatted right after its DXi,
    // so a DXi that overflowed makes its solution "Overflowed!" as well.
    const int n = system.Variables();
    std::array<std::string, 9> out;
    const std::string undefined = LoadResString(IDS_UNDEFINED);
    if (n == 2) {
        OverflowFlag = 0;
    }
    for (int i = n + 1; i <= CramerMaxVariables; ++i) {
        out[static_cast<std::size_t>(i)] = undefined;
        out[static_cast<std::size_t>(4 + i)] = undefined;
    }
    std::array<int, CramerMaxVariables> columns{};
    std::iota(columns.begin(), columns.end(), 0);
    // A view of columns, so the replacements made in the loop below reach CramerDeterminant
    // through it.
    const std::span<const int> list(columns.data(), static_cast<std::size_t>(n));
    const double d = CramerDeterminant(system, list);
    out[0] = FormatResult(d);
    for (int i = 1; i <= n; ++i) {
        // Restores the plain order, otherwise the constants put in for the previous variable would
        // stay. For n = 3 and i = 2 the list becomes 0, 3, 2.
        std::iota(columns.begin(), columns.end(), 0);
        columns[static_cast<std::size_t>(i - 1)] = n;
        const double dx = CramerDeterminant(system, list);
        out[static_cast<std::size_t>(i)] = FormatResult(dx);
        // An overflowed D of 3 or 4 variables arrives as 0 and makes the solutions undefined; with
        // 2 variables the large D still divides, so 500000 / 10000000000 reads 0.
        out[static_cast<std::size_t>(4 + i)] = d == 0.0 ? undefined : FormatResult(dx / d);
    }
    return out;
}

// Has to make the same replacement as SolveCramer, or the matrices shown would differ from those
// solved.
int DeterminantMatrixColumn(int variables, int matrix, int k) {
    return matrix > 0 && k == matrix - 1 ? variables : k;
}

double CramerLineValue(const CCramerSystem& s, int i, double x) {
    OverflowFlag = 0;
    const double rest = s.Value(2, i) - s.Value(0, i) * x;
    const double b = s.Value(1, i);
    // With B = 0 the result is 0 where the equation holds: X1 = 1 gives 1 - x, which crosses 0 at
    // x = 1.
    return b != 0.0 ? rest / b : rest;
}

std::string CramerPlotCaption(const CCramerSystem& s) {
    std::string text = "@ F1: " + EquationOf(s, 0) + " @ F2: " + EquationOf(s, 1);
    TidyEquationText(text);
    return text;
}

// Takes the index layout of SolveCramer; n may be at most 4, since texts[4 + n] is read.
std::vector<std::string> CramerPrintedLines(int n, const std::array<std::string, 9>& texts) {
    std::vector<std::string> lines{"Determinant   = " + texts[0]};
    for (int i = 1; i <= n; ++i) {
        lines.push_back("Determinant X" + std::to_string(i) + " = " +
                        texts[static_cast<std::size_t>(i)]);
    }
    for (int i = 1; i <= n; ++i) {
        lines.push_back("X" + std::to_string(i) + " = " + texts[static_cast<std::size_t>(4 + i)]);
    }
    return lines;
}

CPlotFacts CramerPlotFacts() {
    const COLORREF navy = RGB(0, 0, 128);
    const COLORREF maroon = RGB(128, 0, 0);
    CPlotFacts facts;
    facts.titleId = IDS_CRAMER_TITLE;
    // Curves and legend follow the order of the evaluators in CCramerDlg::CreatePlotWindow:
    // equation 0, then equation 1.
    facts.curves = {{{PS_SOLID, navy}, {PS_SOLID, navy}}, {{PS_SOLID, maroon}, {PS_SOLID, maroon}}};
    facts.legend = {"F1(x)", "F2(x)"};
    facts.plotButtonRedraws = false;
    return facts;
}
