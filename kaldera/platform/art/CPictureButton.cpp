/*
 * Paints a push button from up to four named bitmaps. SetBitmaps stores the names, and paintEvent
 * picks one by the button's state, fetching its pixmap from the registry at each paint. An empty
 * up name switches both painting and size hint back to the ordinary QPushButton.
 */
#include "CPictureButton.h"

#include "BitmapRegistry.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CPictureButton::CPictureButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CPictureButton::SetBitmaps(const QString& up, const QString& down, const QString& focus,
                                const QString& disabled) {
    m_up = up;
    m_down = down;
    m_focus = focus;
    m_disabled = disabled;
    // The size hint follows the up bitmap, so layouts must ask for it again.
    updateGeometry();
    update();
}

QSize CPictureButton::sizeHint() const {
    if (!m_up.isEmpty()) {
        const CSize size = GetBitmapSize(m_up.toStdString());
        return {size.cx, size.cy};
    }
    return QPushButton::sizeHint();
}

void CPictureButton::paintEvent(QPaintEvent* event) {
    if (m_up.isEmpty()) {
        // No bitmaps: a plain button face with the caption, so the button stays usable.
        QPushButton::paintEvent(event);
        return;
    }
    const double dpr = devicePixelRatioF();
    QString name = m_up;
    bool dim = false;
    bool shift = false;
    // Disabled wins over pressed, and pressed over focused. A missing disabled bitmap is replaced
    // by greying the up image, a missing down bitmap by moving it one pixel right and down.
    if (!isEnabled()) {
        if (!m_disabled.isEmpty()) {
            name = m_disabled;
        } else {
            dim = true;
        }
    } else if (isDown() || isChecked()) {
        if (!m_down.isEmpty()) {
            name = m_down;
        } else {
            shift = true;
        }
    } else if (hasFocus() && !m_focus.isEmpty()) {
        name = m_focus;
    }
    QPainter painter(this);
    const QPixmap pixmap = LoadBitmapPixmap(name.toStdString(), dpr);
    painter.drawPixmap(shift ? QPoint(1, 1) : QPoint(0, 0), pixmap);
    if (dim) {
        painter.fillRect(rect(), QColor(192, 192, 192, 150));
    }
    if (hasFocus() && m_focus.isEmpty() && isEnabled()) {
        // The focus shows as a dotted rectangle inside the face.
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QSize size = pixmap.deviceIndependentSize().toSize();
        // drawRect paints one pixel beyond the given width and height: a 60-pixel-wide bitmap
        // gives width 49, so columns 5 to 54 and a margin of 5 on both sides.
        painter.drawRect(QRect(5, 5, size.width() - 11, size.height() - 11));
    }
}
