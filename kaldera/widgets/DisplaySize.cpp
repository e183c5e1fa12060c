/*
 * Reports the primary screen's size, or 640 by 480 without a screen.
 */
#include "DisplaySize.h"

#include <QGuiApplication>
#include <QScreen>

CSize GetDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {640, 480};
    }
    return {screen->geometry().width(), screen->geometry().height()};
}
