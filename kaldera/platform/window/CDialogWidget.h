#pragma once

#include "CClientWidget.h"

#include <QWidget>

class QMenuBar;
class QScrollArea;

// The top-level window of a dialog: an optional menu bar above the client area. Enter,
// Escape and Close go to the dialog.
class CDialogWidget : public QWidget {
public:
    CDialogWidget();
    CClientWidget* Client() const { return m_client; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QMenuBar* menuBar);
    void SetClientSize(QSize size);
    // Puts the client area in a scrolling view: it keeps its size when the window is made
    // smaller, and scroll bars along the sides asked for reach the rest as needed.
    void ScrollClientArea(bool horizontal, bool vertical);
    // The scrolling view, or nullptr when the client area does not scroll.
    QScrollArea* ScrollView() const { return m_scrollView; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    CClientWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QScrollArea* m_scrollView = nullptr;
};

// The widget that holds a window's controls and paints its client area: the client widget of
// a dialog or frame, the widget itself otherwise.
QWidget* ClientArea(QWidget* window);
