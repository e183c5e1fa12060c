#pragma once

#include <QWidget>

class CWnd;

// The client area of the layer's top-level windows: paints through the owner's OnPaint on a
// device context, reports size changes, mouse moves and the wheel, and while it has the focus
// (a client area that takes it) keys and focus changes. Controls are its children.
class CClientWidget : public QWidget {
public:
    explicit CClientWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CWnd* Owner() const;
};
