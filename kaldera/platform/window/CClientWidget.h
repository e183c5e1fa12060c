#pragma once

#include <QWidget>

class CWnd;

// The client area of the layer's top-level windows: paints through the owner's OnPaint on a
// device context, reports size changes and mouse moves. Controls are its children.
class CClientWidget : public QWidget {
public:
    explicit CClientWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CWnd* Owner() const;
};
