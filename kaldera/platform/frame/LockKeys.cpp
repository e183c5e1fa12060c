/*
 * Reads the lock lamps through Xkb when Qt runs on X11, and returns false otherwise.
 */
#include "LockKeys.h"

#include <QGuiApplication>

#if KALDERA_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// After every Qt header: the X11 headers define names Qt uses.
#include <X11/XKBlib.h>
#endif

bool ReadLockKeys(bool& caps, bool& num, bool& scroll) {
#if KALDERA_HAVE_X11
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        // Bits 0, 1 and 2 are read as Caps, Num and Scroll, so state 3 means Caps and Num on.
        unsigned state = 0;
        if (x11->display() && XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) == 0) {
            caps = (state & 1u) != 0;
            num = (state & 2u) != 0;
            scroll = (state & 4u) != 0;
            return true;
        }
    }
#endif
    (void)caps;
    (void)num;
    (void)scroll;
    return false;
}
