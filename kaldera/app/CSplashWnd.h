#pragma once

#include "CDialog.h"

// The start-up banner (template 164): centred on the screen, painted with the second
// pattern whatever the Options setting, and closed by its timer on the second 2-second tick
// or by Escape.
class CSplashWnd : public CDialog {
public:
    CSplashWnd();

    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;
    void OnPaint(CDC& dc) override;

    static constexpr unsigned kTimerId = 20000;
    static constexpr unsigned kTimerPeriodMs = 2000;
    // For tests: a shorter period.
    static void SetTimerPeriodForTests(unsigned periodMs);

    int TickCount() const { return m_tickCount; }

private:
    unsigned m_timerId = 0;
    int m_tickCount = 0;
};
