/*
 * Runs the start-up banner as a modal dialog that a repeating timer ends. OnInitDialog centres the
 * window and starts the timer, and OnTimer counts ticks until the second one closes the dialog
 * with IDOK.
 */
#include "CSplashWnd.h"

#include "AppDialogIds.h"

#include "CDisplayDC.h"
#include "DialogBackground.h"

namespace {

constexpr int kBannerPattern = 2;
unsigned g_periodMs = CSplashWnd::kTimerPeriodMs;

} // namespace

void CSplashWnd::SetTimerPeriodForTests(unsigned periodMs) {
    g_periodMs = periodMs;
}

CSplashWnd::CSplashWnd() : CDialog(IDD_BANNER) {}

bool CSplashWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    CDisplayDC display;
    const int screenWidth = display.GetDeviceCaps(HORZRES);
    const int screenHeight = display.GetDeviceCaps(VERTRES);
    const CRect window = GetWindowRect();
    // A window 400 wide on a screen 1920 wide goes to x = 760.
    MoveWindow((screenWidth - window.Width()) / 2, (screenHeight - window.Height()) / 2,
               window.Width(), window.Height());
    m_tickCount = 0;
    m_timerId = SetTimer(kTimerId, g_periodMs);
    // Without a timer the banner would not close by itself, so it ends at once with IDCANCEL.
    if (m_timerId == 0) {
        EndDialog(IDCANCEL);
    }
    return true;
}

void CSplashWnd::OnTimer(unsigned id) {
    if (id != kTimerId) {
        return;
    }
    if (++m_tickCount >= 2) {
        KillTimer(m_timerId);
        m_timerId = 0;
        EndDialog(IDOK);
    }
}

void CSplashWnd::OnPaint(CDC& dc) {
    PaintDialogBackground(dc, GetClientRect(), kBannerPattern);
}
