#include "CramerModel.h"

#include "EquationText.h"
#include "MatrixGridLayout.h"
#include "NumEditRules.h"
#include "NumberText.h"
#include "StringTable.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t kCellTextLimit = 19; // cell texts copied into the plot caption

// Adds term to sum and checks the partial sum: false (sum 0, overflowed) at an overflow.
bool Accumulate(CValue& sum, double term) {
    sum.value += term;
    if (CheckOverflow(sum.value)) {
        sum = {0.0, true};
        return false;
    }
    return true;
}

CValue Determinant2(const CCramerSystem& s, int p, int q) {
    // A(k, i) of the formulas is the value in grid column k, row i.
    return Checked(s.Value(0, p) * s.Value(1, q) - s.Value(1, p) * s.Value(0, q));
}

CValue Determinant3(const CCramerSystem& s, int p, int q, int r) {
    // A(k, i) as the formulas write it: grid column k, row i.
    const auto a = [&s](int column, int row) { return s.Value(row, column); };
    const double terms[] = {
        a(p, 0) * a(q, 1) * a(r, 2),  a(p, 2) * a(q, 0) * a(r, 1),  a(p, 1) * a(q, 2) * a(r, 0),
        -a(p, 2) * a(q, 1) * a(r, 0), -a(p, 0) * a(q, 2) * a(r, 1), -a(p, 1) * a(q, 0) * a(r, 2),
    };
    CValue sum;
    for (double term : terms) {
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
CValue Determinant4(const CCramerSystem& s, std::span<const int> c) {
    std::array<int, 4> sigma{0, 1, 2, 3};
    CValue sum;
    do {
        int inversions = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                inversions +=
                    sigma[static_cast<std::size_t>(i)] > sigma[static_cast<std::size_t>(j)];
            }
        }
        double term = inversions % 2 == 0 ? 1.0 : -1.0;
        for (int row = 0; row < 4; ++row) {
            term *= s.Value(row, c[static_cast<std::size_t>(sigma[static_cast<std::size_t>(row)])]);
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
    const bool hasX1 = s.Value(i, 0) != 0.0;
    if (hasX1) {
        text += Truncated(s.Text(i, 0)) + "X!1";
    }
    const double b = s.Value(i, 1);
    if (b != 0.0) {
        text += (hasX1 ? FormatSignedFixed(b, 2) : FormatFixed(b, 2)) + "X!2";
    }
    text += text.empty() ? "0 =? " : " = ";
    return text + Truncated(s.Text(i, 2));
}

} // namespace

CCramerSystem::CCramerSystem(int variables)
    : m_n(std::clamp(variables, 2, CramerMaxVariables)), m_texts(m_n, m_n + 1),
      m_values(m_n, m_n + 1) {}

CCramerSystem::CCramerSystem(const CTextMatrix& typed) : CCramerSystem(typed.Rows()) {
    for (int row = 0; row < m_n; ++row) {
        for (int column = 0; column <= m_n; ++column) {
            m_texts.At(row, column) = typed.Get(row, column);
            m_values.At(row, column) = NumEditValue(m_texts.At(row, column));
        }
    }
}

CValue CramerDeterminant(const CCramerSystem& system, std::span<const int> c) {
    switch (c.size()) {
    case 2:
        return Determinant2(system, c[0], c[1]);
    case 3:
        return Determinant3(system, c[0], c[1], c[2]);
    case 4:
        return Determinant4(system, c);
    default:
        return {0.0};
    }
}

std::array<std::string, 9> SolveCramer(const CCramerSystem& system) {
    // Index k of the result is static 137 + k: D, DX1 .. DX4, X1 .. X4.
    const int n = system.Variables();
    std::array<std::string, 9> out;
    const std::string undefined = LoadResString(IDS_UNDEFINED);
    for (int i = n + 1; i <= CramerMaxVariables; ++i) {
        out[static_cast<std::size_t>(i)] = undefined;
        out[static_cast<std::size_t>(4 + i)] = undefined;
    }
    std::array<int, CramerMaxVariables> columns{};
    std::iota(columns.begin(), columns.end(), 0);
    const std::span<const int> list(columns.data(), static_cast<std::size_t>(n));
    const CValue d = CramerDeterminant(system, list);
    out[0] = FormatResult(d);
    for (int i = 1; i <= n; ++i) {
        std::iota(columns.begin(), columns.end(), 0);
        columns[static_cast<std::size_t>(i - 1)] = n;
        const CValue dx = CramerDeterminant(system, list);
        out[static_cast<std::size_t>(i)] = FormatResult(dx);
        // The DXi's flag is still set when its solution is formatted right after it: a DXi
        // that overflowed makes its solution "Overflowed!" as well.
        out[static_cast<std::size_t>(4 + i)] =
            d.value == 0.0 ? undefined : FormatResult({dx.value / d.value, dx.OverflowFlag});
    }
    return out;
}

// Has to make the same replacement as SolveCramer, or the matrices shown would differ from those
// solved.
int DeterminantMatrixColumn(int variables, int matrix, int k) {
    return matrix > 0 && k == matrix - 1 ? variables : k;
}

CDeterminantWindowLayout DeterminantWindowLayout(int n, int cellWidth, int titleHeight) {
    MatrixGridMetrics metrics = DefaultGridMetrics(MatrixGridKind::Display);
    metrics.cellWidth = cellWidth;
    const CSize size = MeasureMatrixGrid(MatrixGridKind::Display, metrics, n, n, titleHeight);
    // The frame of a grid placed at (left, top), not centred.
    const auto frame = [&](const CDeterminantGridPlace& place) {
        metrics.left = place.left;
        metrics.top = place.top;
        return LayoutMatrixGrid(MatrixGridKind::Display, metrics, 0, n, n, false, titleHeight)
            .frame;
    };
    CDeterminantWindowLayout layout;
    const CDeterminantGridPlace d{10, 5, n % 2 == 0};
    layout.grids.push_back(d);
    // With n = 3 the first DX grid stands beside D; otherwise every DX grid is below D.
    std::size_t rowStart = 0; // the grid whose bottom the next row starts below
    if (n == 3) {
        layout.grids.push_back({frame(d).right + 5, 5, false});
        rowStart = 1;
    }
    while (static_cast<int>(layout.grids.size()) < n + 1) {
        const int top = frame(layout.grids[rowStart]).bottom + 5;
        const CDeterminantGridPlace first{10, top, false};
        layout.grids.push_back(first);
        rowStart = layout.grids.size() - 1;
        if (static_cast<int>(layout.grids.size()) < n + 1) {
            layout.grids.push_back({frame(first).right + 5, top, false});
        }
    }
    // Two grids side by side with 10 pixels at either edge; as high as the lowest grid
    // reaches.
    int bottom = 0;
    for (const CDeterminantGridPlace& place : layout.grids) {
        bottom = std::max(bottom, static_cast<int>(frame(place).bottom));
    }
    layout.window = {2 * size.cx + 25, bottom + 10};
    return layout;
}

CValue CramerLineValue(const CCramerSystem& s, int i, double x) {
    const double rest = s.Value(i, 2) - s.Value(i, 0) * x;
    const double b = s.Value(i, 1);
    return {b != 0.0 ? rest / b : rest};
}

std::string CramerPlotCaption(const CCramerSystem& s) {
    std::string text = "@ F1: " + EquationOf(s, 0) + " @ F2: " + EquationOf(s, 1);
    TidyEquationText(text);
    return text;
}

std::vector<std::string> CramerPrintedLines(int n, const std::array<std::string, 9>& texts) {
    // Appended piece by piece: short literals added to a string upset GCC 12's -Wrestrict.
    const auto line = [](const char* head, int i, const std::string& value) {
        std::string text(head);
        if (i > 0) {
            text += std::to_string(i);
        }
        text += " = ";
        text += value;
        return text;
    };
    std::vector<std::string> lines{"Determinant   = " + texts[0]};
    for (int i = 1; i <= n; ++i) {
        lines.push_back(line("Determinant X", i, texts[static_cast<std::size_t>(i)]));
    }
    for (int i = 1; i <= n; ++i) {
        lines.push_back(line("X", i, texts[static_cast<std::size_t>(4 + i)]));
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
