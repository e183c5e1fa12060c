// Template 158: Matrix Operations. The operation by radio buttons and the four sizes by
// drop-down lists, each under its label, at the top; the grids of A, B and the result and the
// status line are made at run time below them.
#include "DialogResource.h"
#include "MatrixOpsIds.h"

namespace {

const CDialogResource kMatrixOpsDialog{DialogTemplate{
    IDD_MATRIX_OPS,
    "Matrix Operations",
    {0, 0, 340, 200},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("", -1, 16, 7, 240, 28, FS_SUNKEN),
        RadioButton("Addition", IDC_MATRIX_OPS_ADD, 26, 15, 64, 12, WS_GROUP | WS_TABSTOP),
        RadioButton("Subtraction", IDC_MATRIX_OPS_SUBTRACT, 100, 15, 64, 12),
        RadioButton("Multiplication", IDC_MATRIX_OPS_MULTIPLY, 174, 15, 70, 12),
        FrameStatic("", -1, 16, 38, 240, 43, FS_SUNKEN),
        // Each label right before its list names the list for screen readers.
        LText("Matrix A Row", -1, 22, 43, 54, 10),
        DropDownList(IDC_MATRIX_OPS_ROWS_A, 22, 55, 54, 70),
        LText("Matrix A Col", -1, 80, 43, 54, 10),
        DropDownList(IDC_MATRIX_OPS_COLUMNS_A, 80, 55, 54, 70),
        LText("Matrix B Row", -1, 138, 43, 54, 10),
        DropDownList(IDC_MATRIX_OPS_ROWS_B, 138, 55, 54, 70),
        LText("Matrix B Col", -1, 196, 43, 54, 10),
        DropDownList(IDC_MATRIX_OPS_COLUMNS_B, 196, 55, 54, 70),
        OwnerDrawButton("OK", IDOK, 267, 9, 42, 17),
        OwnerDrawButton("Help", IDC_TOOL_HELP, 267, 40, 42, 17),
    }}};

} // namespace
