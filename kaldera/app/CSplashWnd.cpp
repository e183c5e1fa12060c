#include "CSplashWnd.h"

#include "DialogBackground.h"
#include "DisplaySize.h"

namespace {

constexpr int kBannerTemplate = 164;
constexpr int kBannerPattern = 2;
unsigned g_periodMs = CSplashWnd::kTimerPeriodMs;

} // namespace

void CSplashWnd::SetTimerPeriodForTests(unsigned periodMs) {
    g_periodMs = periodMs;
}

CSplashWnd::CSplashWnd() : CDialog(kBannerTemplate) {}

bool CSplashWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    const CSize screen = GetDisplaySize();
    const CRect window = GetWindowRect();
    MoveWindow((screen.cx - window.Width()) / 2, (screen.cy - window.Height()) / 2,
               window.Width(), window.Height());
    m_tickCount = 0;
    m_timerId = SetTimer(kTimerId, g_periodMs);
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
