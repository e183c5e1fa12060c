// Template 147: Gaussian Elimination. The two size lists at the top with their labels; the
// grids and the status line are made at run time; the buttons along the bottom.
#include "DialogResource.h"
#include "GaussIds.h"

namespace {

const CDialogResource kGaussDialog{
    DialogTemplate{IDD_GAUSS,
                   "Gaussian Elimination",
                   {0, 0, 270, 157},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   {
                       // Each label is a framed static with its text on it; the text, right before
                       // its list, labels the list for screen readers.
                       FrameStatic("", -1, 10, 7, 64, 12, 0),
                       LText("Number of Rows:", -1, 12, 9, 62, 9),
                       DropDownList(IDC_MATRIX_ROWS, 77, 7, 48, 60),
                       FrameStatic("", -1, 130, 7, 72, 12, 0),
                       LText("Number of Columns:", -1, 132, 9, 70, 9),
                       DropDownList(IDC_MATRIX_COLUMNS, 205, 7, 55, 70),
                       OwnerDrawButton("OK", IDOK, 20, 129, 42, 16),
                       OwnerDrawButton("Result", IDC_MATRIX_RESULT, 83, 129, 42, 16),
                       OwnerDrawButton("Step", IDC_MATRIX_STEP, 145, 129, 42, 16),
                       OwnerDrawButton("Help", IDC_TOOL_HELP, 210, 129, 42, 16),
                   }}};

} // namespace
