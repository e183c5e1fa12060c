// Template 101: Matrix Inverse. The size list at the top with its label; the grids and the
// status line are made at run time; the buttons along the bottom.
#include "DialogResource.h"
#include "InverseIds.h"
#include "RowReductionTemplate.h"

namespace {

const CDialogResource kInverseDialog{RowReductionTemplate(
    IDD_INVERSE, "Matrix Inverse", SizeList("Matrix Size:", 78, 60, IDC_MATRIX_ROWS, 143, 55, 60))};

} // namespace
