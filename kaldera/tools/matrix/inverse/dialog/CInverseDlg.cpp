/*
 * Sets up the row-reduction dialog for inverting a matrix, handing the base a single size list.
 */
#include "CInverseDlg.h"

#include "CommandIds.h"
#include "InverseIds.h"
#include "StringTable.h"
#include "ToolTable.h"

CInverseDlg::CInverseDlg()
    : CRowReductionDlg(
          IDD_INVERSE, HELP_INVERSE, RowReductionKind::Inverse, IDS_INVERSE,
          {CSizeList{IDC_MATRIX_ROWS, {"2x2 Matrix", "3x3 Matrix", "4x4 Matrix", "5x5 Matrix"}}}) {}

void CInverseDlg::SizeFromLists(int& columns, int& rows) const {
    // One list sets both dimensions, which keeps the matrix square, as an inverse requires.
    rows = columns = SelectedSize(IDC_MATRIX_ROWS);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MATRIX_INVERSE, &RunToolDialog<CInverseDlg>};
} // namespace
