#include "CWnd.h"

#include "CDialogWidget.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

// Where windows stand: client and window rectangles, moving, the screen's work area and
// repainting.

CRect CWnd::GetClientRect() const {
    if (!m_hWnd) {
        return {};
    }
    const QWidget* area = ClientArea(m_hWnd);
    return {0, 0, area->width(), area->height()};
}

CRect CWnd::GetWindowRect() const {
    if (!m_hWnd) {
        return {};
    }
    if (m_hWnd->isWindow()) {
        const QRect frame = m_hWnd->frameGeometry();
        return {frame.left(), frame.top(), frame.left() + frame.width(),
                frame.top() + frame.height()};
    }
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + m_hWnd->width(),
            topLeft.y() + m_hWnd->height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    if (!m_hWnd) {
        return;
    }
    if (m_hWnd->isWindow()) {
        m_hWnd->move(x, y);
        // A dialog without a sizing border has a fixed size, which the program may still set.
        if (m_hWnd->minimumSize() == m_hWnd->maximumSize()) {
            m_hWnd->setFixedSize(width, height);
        } else {
            m_hWnd->resize(width, height);
        }
        // The client area takes the new size now, not when the window is next shown, so that
        // a window sizing itself while it starts places its controls in the new client area.
        if (QLayout* layout = m_hWnd->layout()) {
            layout->setGeometry(m_hWnd->rect());
        }
    } else {
        m_hWnd->setGeometry(x, y, width, height);
    }
    if (repaint) {
        m_hWnd->update();
    }
}

CRect CWnd::GetScreenWorkArea() const {
    const QScreen* screen = m_hWnd ? m_hWnd->screen() : nullptr;
    if (!screen) {
        return {};
    }
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void CWnd::InvalidateRect(const CRect* rect, bool) {
    if (!m_hWnd) {
        return;
    }
    QWidget* area = ClientArea(m_hWnd);
    if (rect) {
        area->update(rect->left, rect->top, rect->Width(), rect->Height());
    } else {
        area->update();
    }
}

void CWnd::UpdateWindow() {
    if (m_hWnd) {
        ClientArea(m_hWnd)->repaint();
    }
}
