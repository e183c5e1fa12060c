#pragma once

#include "FrameStaticPainter.h"
#include "FrameStyle.h"

#include <QString>
#include <QWidget>

// The window of a framed static control: it paints itself with PaintFrameStatic on the
// layer's device context. Its text is the "text" property, so that the layer's
// Get/SetWindowText and the accessibility interface read and write it.
class CFrameStaticWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    CFrameStaticWidget(unsigned frameStyle, QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

    unsigned FrameStyle() const { return m_frameStyle; }
    void SetColors(COLORREF fill, COLORREF textColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_frameStyle;
    QString m_text;
    COLORREF m_fill = RGB(192, 192, 192);
    COLORREF m_textColor = RGB(0, 0, 0);
    bool m_customColors = false;
};
