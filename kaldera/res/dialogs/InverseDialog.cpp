// Template 101: Matrix Inverse. The size list at the top with its label; the grids and the
// status line are made at run time; the buttons along the bottom.
#include "DialogResource.h"
#include "InverseIds.h"

namespace {

const CDialogResource kInverseDialog{
    DialogTemplate{IDD_INVERSE,
                   "Matrix Inverse",
                   {0, 0, 270, 157},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   {
                       // The label is a framed static with its text on it; the text, right before
                       // the list, labels the list for screen readers.
                       FrameStatic("", -1, 78, 7, 60, 12, 0),
                       LText("Matrix Size:", -1, 80, 9, 58, 9),
                       DropDownList(IDC_MATRIX_ROWS, 143, 7, 55, 60),
                       OwnerDrawButton("OK", IDOK, 20, 129, 42, 16),
                       OwnerDrawButton("Result", IDC_MATRIX_RESULT, 83, 129, 42, 16),
                       OwnerDrawButton("Step", IDC_MATRIX_STEP, 145, 129, 42, 16),
                       OwnerDrawButton("Help", IDC_TOOL_HELP, 210, 129, 42, 16),
                   }}};

} // namespace
