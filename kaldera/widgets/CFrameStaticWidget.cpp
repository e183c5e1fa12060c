#include "CFrameStaticWidget.h"

#include "Accessibility.h"
#include "CQtDC.h"
#include "CWnd.h"

#include <QPainter>
#include <QPen>

CFrameStaticWidget::CFrameStaticWidget(unsigned frameStyle, QWidget* parent)
    : QWidget(parent), m_frameStyle(frameStyle & FS_USED_BITS) {
    // Every paint fills the whole control, so a text change need not repaint what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MarkAsStaticText(this);
}

void CFrameStaticWidget::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text; // the layer's SetWindowText announces the change to assistive technology
    update();
}

void CFrameStaticWidget::SetColors(COLORREF fill, COLORREF textColor) {
    m_fill = fill;
    m_textColor = textColor;
    m_customColors = true;
    update();
}

void CFrameStaticWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CQtDC dc(painter, *this);
    FrameStaticLook look;
    look.frameStyle = m_frameStyle;
    if (m_customColors) {
        look.fill = m_fill;
        look.textColor = m_textColor;
    }
    // The control's font: the one its dialog gave it.
    if (const CWnd* wnd = CWnd::FromHandle(this)) {
        look.font = wnd->GetFont();
    }
    const CRect client{0, 0, width(), height()};
    PaintFrameStatic(dc, client, look, m_text.toLatin1().toStdString());
    // A cell that the keyboard reaches shows where the focus is.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
