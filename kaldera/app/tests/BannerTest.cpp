/*
 * Runs the real banner modally and looks at it from single-shot timers, which fire inside the
 * event loop of DoModal(). The tick period and the background style are shared by the whole
 * process, so what one test sets is seen by the next.
 */
#include "CSplashWnd.h"
#include "RunSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Banner, ClosesOnItsSecondTickCentredOnTheScreen) {
    CSplashWnd::SetTimerPeriodForTests(200);
    CSplashWnd banner;
    QRect geometry;
    // Stays -1 if the probe finds no window, which fails the check for 1 below.
    int ticksWhileOpen = -1;
    QTimer probe; // between the first and the second tick
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (banner.GetSafeHwnd()) {
            geometry = banner.GetSafeHwnd()->frameGeometry();
            ticksWhileOpen = banner.TickCount();
        }
    });
    // Started before DoModal(), which blocks. With ticks near 200 and 400 ms, 300 ms falls after
    // the first only.
    probe.start(300);
    EXPECT_EQ(banner.DoModal(), IDOK);
    probe.stop();
    EXPECT_EQ(ticksWhileOpen, 1);
    EXPECT_EQ(banner.TickCount(), 2);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(geometry.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(geometry.center().y(), screen.center().y(), 2);
    CSplashWnd::SetTimerPeriodForTests(CSplashWnd::kTimerPeriodMs);
}

TEST(Banner, EscapeClosesItAndItAlwaysShowsPatternTwo) {
    // A style other than 2, so that a banner following the setting would fail the pixel check.
    RunSettings().BackgroundStyle = 4;
    CSplashWnd banner;
    QImage image;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (QWidget* window = banner.GetSafeHwnd()) {
            // The picture must be taken before Escape closes the window.
            image = window->grab().toImage();
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    probe.start(50);
    EXPECT_EQ(banner.DoModal(), IDCANCEL);
    probe.stop();
    ASSERT_FALSE(image.isNull());
    // Pattern 2 is teal with a small dark and white mark: the corner pixel is teal.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 128, 128));
}

} // namespace
