#include "CMatrixGrid.h"

#include "SpokenChanges.h"

namespace {

// A program-made text shows from its first character, as in an edit given a new text: a
// number wider than its cell keeps its sign and first digits in view, not its last ones.
void ShowFromStart(CNumEdit& cell) {
    cell.SetSel(0, 0);
}

// An entry cell: a typed number wider than the cell shows from its first character too once
// the cell loses the focus ("-123.45" typed into a 30-pixel cell would go on showing "3.45").
class CEntryCell : public CNumEdit {
public:
    void OnKillFocus() override {
        ShowFromStart(*this);
        CNumEdit::OnKillFocus();
    }
};

} // namespace

CMatrixGrid::CMatrixGrid() : CMatrixGridBase(MatrixGridKind::Entry) {}

std::unique_ptr<CWnd> CMatrixGrid::MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                            int row) {
    auto cell = std::make_unique<CEntryCell>();
    if (!cell->Create(NE_DECIMAL, rect, parent, id)) {
        return nullptr;
    }
    cell->SetAccessibleName(CellLabel(column, row));
    // What the program writes into the entries (a new matrix of zeros, kept entries) is the
    // user's matrix, not a result to be told.
    SetTextChangesUntold(cell->GetSafeHwnd());
    return cell;
}

CNumEdit* CMatrixGrid::Cell(int column, int row) const {
    return static_cast<CNumEdit*>(CellAt(column, row));
}

bool CMatrixGrid::SetText(int column, int row, std::string_view text) {
    CNumEdit* cell = Cell(column, row);
    if (!cell) {
        return false;
    }
    cell->SetText(std::string(text));
    ShowFromStart(*cell);
    return true;
}

// The cell keeps only the rounded text: 3.7 without decimals is stored as "4", and GetValue then
// returns 4.
bool CMatrixGrid::SetValue(int column, int row, double value, bool twoDecimals) {
    CNumEdit* cell = Cell(column, row);
    if (!cell) {
        return false;
    }
    cell->SetValue(value, twoDecimals);
    ShowFromStart(*cell);
    return true;
}

double CMatrixGrid::GetValue(int column, int row) const {
    const CNumEdit* cell = Cell(column, row);
    return cell ? cell->GetValue() : 0.0;
}

// The range applies to the user's later edits; the text already in the cell stays as it is.
bool CMatrixGrid::SetRange(int column, int row, double minimum, double maximum) {
    CNumEdit* cell = Cell(column, row);
    if (!cell) {
        return false;
    }
    cell->SetRange(minimum, maximum);
    return true;
}

void CMatrixGrid::FocusCell(int column, int row) {
    if (CNumEdit* cell = Cell(column, row)) {
        cell->SelectAllAndFocus();
    }
}

CValueMatrix CMatrixGrid::Values() const {
    CValueMatrix values(Rows(), Columns());
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Columns(); ++c) {
            values.At(r, c) = GetValue(c, r);
        }
    }
    return values;
}

void CMatrixGrid::ResetEntries(const CTextMatrix& kept) {
    for (int c = 0; c < Columns(); ++c) {
        for (int r = 0; r < Rows(); ++r) {
            SetRange(c, r, -999, 999);
            SetText(c, r, kept.Contains(r, c) ? kept.At(r, c) : std::string("0"));
        }
    }
}
