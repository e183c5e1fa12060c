/*
 * Catches the status-tip, activation, key and close events of the frame's Qt window and passes
 * them to the CFrameWnd found through CWnd::FromHandle. The lookup is repeated for each event, so
 * with no frame attached the calls are skipped.
 */
#include "CFrameWidget.h"

#include "CFrameWnd.h"
#include "CStatusBar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusTipEvent>

CFrameWidget::CFrameWidget() {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool CFrameWidget::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(this))) {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            if (tip.isEmpty()) {
                frame->ShowIdlePrompt();
            } else {
                frame->SetMessageText(tip.toStdString());
            }
        }
        // Kept from QMainWindow, which would show the tip as a temporary message over the panes.
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(this));
            frame && frame->m_statusBar) {
            // Lock keys may have been pressed while another program had the focus.
            frame->m_statusBar->UpdateIndicators();
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock) {
            // Toggled first, since UpdateIndicators below shows these states when the lock keys
            // cannot be read.
            NoteLockKey(ID_INDICATOR_CAPS);
        } else if (key == Qt::Key_NumLock) {
            NoteLockKey(ID_INDICATOR_NUM);
        } else if (key == Qt::Key_ScrollLock) {
            NoteLockKey(ID_INDICATOR_SCRL);
        }
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(this))) {
            if (frame->m_statusBar) {
                frame->m_statusBar->UpdateIndicators();
            }
        }
    }
    return QMainWindow::event(event);
}

void CFrameWidget::closeEvent(QCloseEvent* event) {
    // Refused so that Qt does not close the window itself; DestroyWindow ends it.
    event->ignore();
    if (CWnd* frame = CWnd::FromHandle(this)) {
        frame->DestroyWindow();
    }
}
