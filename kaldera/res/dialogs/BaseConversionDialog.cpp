// Template 146: Base Conversion. Four labelled fields, one per base, and the buttons below.
#include "DialogResource.h"

namespace {

constexpr std::uint32_t kLabelStyle = 0x22; // raised frame, text right-aligned

const CDialogResource kBaseConversionDialog{DialogTemplate{
    146,
    "Base Conversion",
    {0, 0, 205, 114},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        Custom("customstatic", "DEC", 111, 8, 8, 40, 14, kLabelStyle),
        EditText(107, 54, 8, 143, 14, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, "DEC"),
        Custom("customstatic", "HEX", 112, 8, 26, 40, 14, kLabelStyle),
        EditText(108, 54, 26, 143, 14, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, "HEX"),
        Custom("customstatic", "OCT", 113, 8, 44, 40, 14, kLabelStyle),
        EditText(109, 54, 44, 143, 14, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, "OCT"),
        Custom("customstatic", "BIN", 114, 8, 62, 40, 14, kLabelStyle),
        EditText(110, 54, 62, 143, 14, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, "BIN"),
        OwnerDrawButton("Clear", 99, 14, 84, 42, 24),
        OwnerDrawButton("OK", IDOK, 81, 84, 42, 24),
        OwnerDrawButton("Help", 105, 148, 84, 42, 24),
    }}};

} // namespace
