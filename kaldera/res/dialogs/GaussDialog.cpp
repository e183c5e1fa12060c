// Template 147: Gaussian Elimination. The two size lists at the top with their labels; the
// grids and the status line are made at run time; the buttons along the bottom.
#include "DialogResource.h"
#include "GaussIds.h"
#include "RowReductionTemplate.h"

namespace {

std::vector<DialogControl> SizeLists() {
    return JoinControls({SizeList("Number of Rows:", 10, 64, IDC_MATRIX_ROWS, 77, 48, 60),
                         SizeList("Number of Columns:", 130, 72, IDC_MATRIX_COLUMNS, 205, 55, 70)});
}

const CDialogResource kGaussDialog{
    RowReductionTemplate(IDD_GAUSS, "Gaussian Elimination", SizeLists())};

} // namespace
