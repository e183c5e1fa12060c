#pragma once

#include <QWidget>

class CWnd;
class QMenuBar;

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

// The top-level window of a dialog: an optional menu bar above the client area. Enter,
// Escape and Close go to the dialog.
class CDialogWidget : public QWidget {
public:
    CDialogWidget();
    CClientWidget* Client() const { return m_client; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QMenuBar* menuBar);
    void SetClientSize(QSize size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    CClientWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
};

// The widget that holds a window's controls and paints its client area: the client widget of
// a dialog or frame, the widget itself otherwise.
QWidget* ClientArea(QWidget* window);
