/*
 * Sets up the row-reduction dialog for Gaussian elimination: the constructor hands the base its
 * template, reduction kind and size lists.
 */
#include "CGaussDlg.h"

#include "CommandIds.h"
#include "GaussIds.h"
#include "StringTable.h"
#include "ToolTable.h"

CGaussDlg::CGaussDlg()
    : CRowReductionDlg(
          IDD_GAUSS, HELP_GAUSS, RowReductionKind::Gaussian, IDS_RESULT,
          {CSizeList{IDC_MATRIX_ROWS, {"2 Rows", "3 Rows", "4 Rows", "5 Rows"}},
           CSizeList{IDC_MATRIX_COLUMNS,
                     {"2 Columns", "3 Columns", "4 Columns", "5 Columns", "6 Columns"}}}) {}

void CGaussDlg::SizeFromLists(int& columns, int& rows) const {
    // Rows and columns come from separate lists, so the matrix need not be square; note that
    // columns is the first parameter.
    rows = SelectedSize(IDC_MATRIX_ROWS);
    columns = SelectedSize(IDC_MATRIX_COLUMNS);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MATRIX_GAUSSIAN, &RunToolDialog<CGaussDlg>};
} // namespace
