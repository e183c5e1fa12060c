/*
 * Keeps a number behind each text of the working matrix and its optional companion, and does the
 * elementary row operations on both together. The arithmetic is a template parameter: it reads a
 * text into a number, shows a number as text, and decides which number stays behind a shown text.
 * Cells computed by a row operation go through Write, so text and number change in one step. The
 * texts live in the caller's matrices, while the numbers are read once at construction and belong
 * to the object.
 */
#include "RunCells.h"

#include "ExactMatrix.h"
#include "NumberText.h"

#include <cstdlib>
#include <utility>

namespace {

// No step of a run checks for an overflow: every cell a run writes shows its number
// (FormatResultNumber), in both arithmetics.

// Two decimals: the number of a cell is what atof reads from its text.
struct CTwoDecimals {
    using Number = double;
    static Number Read(const std::string& text) { return std::atof(text.c_str()); }
    static std::string Show(const Number& value) { return FormatResultNumber(value); }
    // The shown text is read back, so the rounding enters the next operation: 1/3 is written as
    // "0.33" and held as 0.33.
    static Number Held(const Number&, const std::string& shown) { return Read(shown); }
    static double ToDouble(const Number& value) { return value; }
};

// Exact: the number is a fraction, read exactly from a typed text and never from a text the
// run wrote.
struct CExactFractions {
    using Number = CFraction;
    // A text that gives no value counts as 0, the same number atof returns for a text it cannot
    // convert.
    static Number Read(const std::string& text) {
        return ExactOrDoubleValue(text).value_or(CFraction(0));
    }
    static std::string Show(const Number& value) {
        return FormatResultNumber(NearestDouble(value));
    }
    // The text is ignored, so 1/3 stays 1/3 behind "0.33" and no rounding builds up.
    static Number Held(const Number& value, const std::string&) { return value; }
    static double ToDouble(const Number& value) { return NearestDouble(value); }
};

template <class Arithmetic> class CRunCellsOf : public CRunCells {
public:
    using Number = typename Arithmetic::Number;

    CRunCellsOf(CTextMatrix& working, CTextMatrix* companion)
        : m_working(working), m_companion(companion), m_values(ReadAll(working)),
          m_companionValues(companion ? ReadAll(*companion) : CMatrix<Number>()) {}

    // Compares the number, not the text: a cell showing "-0" is zero in two decimals, but in exact
    // arithmetic it may hold -1/1000 and is then no zero.
    bool IsZero(int row, int column) const override { return m_values.At(row, column) == 0; }
    bool IsOne(int row, int column) const override { return m_values.At(row, column) == 1; }

    void SwapRows(int first, int second) override {
        m_working.SwapRows(first, second);
        m_values.SwapRows(first, second);
        if (m_companion) {
            m_companion->SwapRows(first, second);
            m_companionValues.SwapRows(first, second);
        }
    }

    void DivideRow(int row, int column) override {
        // A copy, since the pivot cell is set to 1 before the rest of the row is divided by its
        // old value. It must not be zero.
        const Number v = m_values.At(row, column);
        m_working.At(row, column) = "1";
        m_values.At(row, column) = 1;
        for (int j = column + 1; j < m_working.Columns(); ++j) {
            Write(m_working, m_values, row, j, m_values.At(row, j) / v);
        }
        if (m_companion) {
            for (int j = 0; j < m_companion->Columns(); ++j) {
                Write(*m_companion, m_companionValues, row, j, m_companionValues.At(row, j) / v);
            }
        }
    }

    double AddMultipleOfRow(int source, int target, int factorColumn, int firstColumn) override {
        // Also a copy: when firstColumn is not right of factorColumn, the loop rewrites the very
        // cell the factor comes from.
        const Number g = -m_values.At(target, factorColumn);
        for (int j = firstColumn; j < m_working.Columns(); ++j) {
            Write(m_working, m_values, target, j,
                  m_values.At(target, j) + m_values.At(source, j) * g);
        }
        if (m_companion) {
            for (int j = 0; j < m_companion->Columns(); ++j) {
                Write(*m_companion, m_companionValues, target, j,
                      m_companionValues.At(target, j) + m_companionValues.At(source, j) * g);
            }
        }
        return Arithmetic::ToDouble(g);
    }

    // A short text is kept as typed, so "0.999" stays 0.999 even in two decimals until an
    // operation writes the cell. Thirty zeros and a 5 would be cut to a text reading 0, so that
    // cell starts from 5 through Write.
    void StartFromTyped(int row, int column, const std::string& typed) override {
        const Number whole = Arithmetic::Read(typed);
        if (typed.size() > kStartTextLimit) {
            std::string cut = typed.substr(0, kStartTextLimit);
            if (Arithmetic::Read(cut) != whole) {
                Write(m_working, m_values, row, column, whole);
                return;
            }
            m_working.At(row, column) = std::move(cut);
        } else {
            m_working.At(row, column) = typed;
        }
        m_values.At(row, column) = whole;
    }

private:
    static CMatrix<Number> ReadAll(const CTextMatrix& texts) {
        CMatrix<Number> values(texts.Rows(), texts.Columns());
        for (int r = 0; r < texts.Rows(); ++r) {
            for (int c = 0; c < texts.Columns(); ++c) {
                values.At(r, c) = Arithmetic::Read(texts.At(r, c));
            }
        }
        return values;
    }

    static void Write(CTextMatrix& texts, CMatrix<Number>& values, int row, int column,
                      const Number& value) {
        std::string shown = Arithmetic::Show(value);
        // Held has to read the text before the next line moves it away.
        values.At(row, column) = Arithmetic::Held(value, shown);
        texts.At(row, column) = std::move(shown);
    }

    CTextMatrix& m_working;
    // Null for a run without a companion; m_companionValues is then empty, so each use of the two
    // checks this pointer first.
    CTextMatrix* m_companion;
    CMatrix<Number> m_values;
    CMatrix<Number> m_companionValues;
};

} // namespace

std::unique_ptr<CRunCells> MakeRunCells(RowArithmetic arithmetic, CTextMatrix& working,
                                        CTextMatrix* companion) {
    if (arithmetic == RowArithmetic::Exact) {
        return std::make_unique<CRunCellsOf<CExactFractions>>(working, companion);
    }
    return std::make_unique<CRunCellsOf<CTwoDecimals>>(working, companion);
}
