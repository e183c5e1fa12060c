/*
 * Translates Qt events on a window's client area into calls on the CWnd that owns it. Each handler
 * looks the owner up anew through Owner, converts the event's keys, buttons and position to the
 * old flag values and client coordinates, and calls the matching On... method. Wheel and key
 * events stop here when the owner reports them handled; otherwise they go on to QWidget and so to
 * the parent widgets.
 */
#include "CClientWidget.h"

#include "CQtDC.h"
#include "CWnd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

unsigned ModifierFlags(Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// Uses the buttons held down during the event, not the one that changed: dragging with the left
// button and Ctrl gives MK_LBUTTON | MK_CONTROL.
unsigned MouseFlags(const QSinglePointEvent& e) {
    unsigned flags = ModifierFlags(e.modifiers());
    if (e.buttons() & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (e.buttons() & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    return flags;
}

// The virtual key of a key event, 0 for keys a window does not see as key messages here.
unsigned VirtualKey(const QKeyEvent& e) {
    const int key = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Letters and digits map by offset, since their virtual keys equal the ASCII codes: Qt::Key_C
    // is 2 past Key_A and gives 'C', whether or not Shift is down.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<unsigned>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<unsigned>('0' + (key - Qt::Key_0));
    }
    switch (key) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Plus:
        return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: // the unshifted + key of most layouts
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
        return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    default:
        return 0;
    }
}

} // namespace

CClientWidget::CClientWidget(QWidget* parent) : QWidget(parent) {
    // Qt fills the area with the palette's window colour before paintEvent, so OnPaint draws on a
    // clean background.
    setAutoFillBackground(true);
    // Without tracking, Qt would report moves only while a button is held.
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
    // The device context draws through the painter, so it is declared after it and destroyed
    // first.
    QPainter painter(this);
    CQtDC dc(painter, *this);
    owner->OnPaint(dc);
}

void CClientWidget::resizeEvent(QResizeEvent*) {
    if (CWnd* owner = Owner()) {
        const QWidget* top = window();
        // The state comes from the top-level window, the size from this widget. Minimized is
        // tested first because a Qt window can be minimized and maximized at once.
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

void CClientWidget::wheelEvent(QWheelEvent* event) {
    CWnd* owner = Owner();
    const QPoint p = event->position().toPoint();
    const int delta = event->angleDelta().y(); // eighths of a degree: 120 a notch
    // A purely horizontal turn has delta 0 and is left to Qt. An unhandled turn also goes on,
    // which lets a surrounding scroll view scroll.
    if (owner && delta != 0 &&
        owner->OnMouseWheel(MouseFlags(*event), delta, CPoint{p.x(), p.y()})) {
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void CClientWidget::keyPressEvent(QKeyEvent* event) {
    CWnd* owner = Owner();
    // Enter and Escape have no case in VirtualKey and give 0, so they pass through to the dialog's
    // window.
    const unsigned key = VirtualKey(*event);
    // Keys with Alt belong to the menus.
    if (owner && key != 0 && !(event->modifiers() & Qt::AltModifier) &&
        owner->OnKeyDown(key, ModifierFlags(event->modifiers()))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CClientWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (CWnd* owner = Owner()) {
        owner->OnSetFocus();
    }
}

void CClientWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (CWnd* owner = Owner()) {
        owner->OnKillFocus();
    }
}
