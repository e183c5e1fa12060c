// Template 164: the start-up banner, centred on the screen for about four seconds.
#include "AppDialogIds.h"
#include "DialogResource.h"

namespace {

// Constructing this object is what registers the template, so nothing has to refer to it by name.
// The list holds no button, and without a system menu the user gets no control to close the
// window. The black-framed text and the raised frame share one rectangle around the icon.
const CDialogResource kBannerDialog{
    DialogTemplate{IDD_BANNER,
                   "Kaldera",
                   {0, 0, 185, 80},
                   WS_POPUP | WS_CAPTION | DS_MODALFRAME, // no system menu
                   "MS Sans Serif",
                   8,
                   0,
                   {
                       FrameStatic("", -1, 5, 12, 29, 53, FS_RAISED),
                       FrameStatic("", -1, 43, 12, 132, 53, FS_RAISED),
                       LText("", -1, 5, 12, 29, 53, SS_BLACKFRAME),
                       Icon(113, -1, 11, 28),
                       LText("Kaldera Version 1.0", -1, 50, 18, 120, 8),
                       LText("(c) 2026 The Kaldera developers", -1, 50, 34, 120, 8),
                       LText("Windows Version", -1, 50, 50, 120, 8),
                   }}};

} // namespace
