// Template 100: the About box of File > About KALDERA. The two lines under the OK button run
// on to the right border, so that the copyright line shows whole.
#include "AppDialogIds.h"
#include "DialogResource.h"

namespace {

const CDialogResource kAboutDialog{
    DialogTemplate{IDD_ABOUT,
                   "About KALDERA",
                   {0, 0, 217, 60},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   {
                       Icon(113, -1, 11, 17),
                       LText("KALDERA Application Version 2.0", -1, 40, 15, 128, 8),
                       LText("Copyright (c) 2026 The Kaldera developers.", -1, 40, 30, 170, 8),
                       LText("Free software under the MIT licence.", -1, 40, 45, 170, 8),
                       OwnerDrawButton("OK", IDOK, 172, 6, 42, 24),
                   }}};

} // namespace
