#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
HCURSOR g_current = IDC_ARROW;
}

HCURSOR LoadStandardCursor(int id) {
    return id == IDC_WAIT ? IDC_WAIT : IDC_ARROW;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = g_current;
    if (cursor == g_current) {
        return previous;
    }
    // One override at most: the hourglass over every window, or none (the arrow).
    if (g_current == IDC_WAIT) {
        QGuiApplication::restoreOverrideCursor();
    }
    if (cursor == IDC_WAIT) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    g_current = cursor;
    return previous;
}

HCURSOR GetCursor() {
    return g_current;
}
