/*
 * Forwards Qt paint, resize and mouse move events to the window object that owns the client area.
 * Each handler looks up that owner again when its event arrives and keeps no pointer to it. Events
 * that find no owner are not reported.
 */
#include "CClientWidget.h"

#include "CQtDC.h"
#include "CWnd.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

unsigned MouseFlags(const QMouseEvent& e) {
    unsigned flags = 0;
    if (e.buttons() & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    // buttons() gives the buttons held during the move; left with Shift gives MK_LBUTTON |
    // MK_SHIFT, 1 | 4 = 5.
    if (e.buttons() & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (e.modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (e.modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

} // namespace

CClientWidget::CClientWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

// The window's handle object: the parent, or further up when the client area scrolls.
CWnd* CClientWidget::Owner() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (CWnd* owner = CWnd::FromHandle(w)) {
            return owner;
        }
    }
    return nullptr;
}

void CClientWidget::paintEvent(QPaintEvent*) {
    CWnd* owner = Owner();
    if (!owner) {
        return;
    }
    QPainter painter(this);
    CQtDC dc(painter, *this);
    owner->OnPaint(dc);
}

void CClientWidget::resizeEvent(QResizeEvent*) {
    if (CWnd* owner = Owner()) {
        // The state comes from the top-level window, the size from this widget.
        const QWidget* top = window();
        const int type = top->isMinimized()   ? SIZE_MINIMIZED
                         : top->isMaximized() ? SIZE_MAXIMIZED
                                              : SIZE_RESTORED;
        owner->OnSize(type, width(), height());
    }
}

void CClientWidget::mouseMoveEvent(QMouseEvent* event) {
    if (CWnd* owner = Owner()) {
        const QPoint p = event->position().toPoint();
        owner->OnMouseMove(MouseFlags(*event), CPoint{p.x(), p.y()});
    }
    QWidget::mouseMoveEvent(event);
}
