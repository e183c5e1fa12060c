/*
 * Beeps through QApplication whatever the type, counting calls as it goes.
 */
#include "Beep.h"

#include <QApplication>

namespace {

int g_beeps = 0;

} // namespace

void MessageBeep(unsigned) {
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() {
    return g_beeps;
}
