// Template 146: Base Conversion. Four labelled fields, one per base, and the buttons below.
#include "BaseConversionIds.h"
#include "DialogResource.h"

namespace {

// Right alignment keeps each base's name close to its field: the labels end at x 48 and the fields
// start at 54.
constexpr std::uint32_t kLabelStyle = FS_RAISED | FS_RIGHT;

// Labels and fields are numbered in the same order, so a label's id is its field's plus 4: HEX is
// 108 and its label 112. A fifth field could not take the next id, 111, because the labels start
// there. Rows are 18 units apart and controls 14 high, which leaves 4 between them.
const CDialogResource kBaseConversionDialog{
    DialogTemplate{IDD_BASE_CONVERSION,
                   "Base Conversion",
                   {0, 0, 205, 114},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   {
                       FrameStatic("DEC", IDC_BASE_DEC_LABEL, 8, 8, 40, 14, kLabelStyle),
                       EditText(IDC_BASE_DEC, 54, 8, 143, 14),
                       FrameStatic("HEX", IDC_BASE_DEC_LABEL + 1, 8, 26, 40, 14, kLabelStyle),
                       EditText(IDC_BASE_HEX, 54, 26, 143, 14),
                       FrameStatic("OCT", IDC_BASE_DEC_LABEL + 2, 8, 44, 40, 14, kLabelStyle),
                       EditText(IDC_BASE_OCT, 54, 44, 143, 14),
                       FrameStatic("BIN", IDC_BASE_DEC_LABEL + 3, 8, 62, 40, 14, kLabelStyle),
                       EditText(IDC_BASE_BIN, 54, 62, 143, 14),
                       OwnerDrawButton("Clear", IDC_BASE_CLEAR, 14, 84, 42, 24),
                       OwnerDrawButton("OK", IDOK, 81, 84, 42, 24),
                       OwnerDrawButton("Help", IDC_TOOL_HELP, 148, 84, 42, 24),
                   }}};

} // namespace
