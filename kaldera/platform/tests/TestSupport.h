#pragma once

#include "CDialog.h"
#include "CWnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

// Runs action once the event loop runs next, i.e. inside a modal dialog's loop. Should the
// action fail to end its dialog, a watchdog ends every modal dialog after five seconds, so
// a failing test reports instead of hanging.
inline void WhenShown(std::function<void()> action) {
    static int generation = 0;
    const int mine = ++generation;
    QTimer::singleShot(0, std::move(action));
    QTimer::singleShot(5000, [mine] {
        if (mine != generation) {
            return; // a later test's dialog
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(w));
                dialog && dialog->IsModal()) {
                ADD_FAILURE() << "a modal dialog was still open";
                dialog->EndDialog(-1);
            }
        }
    });
}

inline QWidget* Widget(CWnd* wnd) {
    return wnd ? wnd->GetSafeHwnd() : nullptr;
}
