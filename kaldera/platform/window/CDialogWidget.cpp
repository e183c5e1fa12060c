/*
 * Hosts a dialog's controls in a top-level Qt widget whose layout puts a menu bar over a client
 * widget, which may sit in a scroll view. Enter, Escape and Close become calls on the CDialog that
 * CWnd::FromHandle finds for this widget. The menu bar has to be set before the client size,
 * because its height is added to the window's.
 */
#include "CDialogWidget.h"

#include "CDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>

QWidget* ClientArea(QWidget* window) {
    if (auto* dialog = dynamic_cast<CDialogWidget*>(window)) {
        return dialog->Client();
    }
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
        return main->centralWidget();
    }
    return window;
}

// The window has no Qt parent: disabling the owner during a modal dialog must not disable
// its dialogs (the owner is its transient parent instead).
CDialogWidget::CDialogWidget() : QWidget(nullptr, Qt::Dialog), m_client(new CClientWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client, 1);
}

void CDialogWidget::SetMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
}

// A 300 by 200 client under a 22 pixel menu bar makes a 300 by 222 window.
void CDialogWidget::SetClientSize(QSize size) {
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    resize(size.width(), size.height() + menuHeight);
    m_client->resize(size);
}

void CDialogWidget::ScrollClientArea(bool horizontal, bool vertical) {
    if (m_scrollView) {
        return;
    }
    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    // Reached with the keyboard only when the dialog has no control to take the focus.
    m_scrollView->setFocusPolicy(Qt::NoFocus);
    // The swap must come before setWidget, which moves the client into the scroll view and so out
    // of this layout. replaceWidget hands back the old layout item, and the caller has to delete
    // it.
    delete layout()->replaceWidget(m_client, m_scrollView);
    m_scrollView->setWidget(m_client);
}

// Qt brings a key here when the focused control has ignored it, so a control that uses Enter
// itself keeps it.
void CDialogWidget::keyPressEvent(QKeyEvent* event) {
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(this));
    if (!dialog || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dialog->PressEnter();
        return;
    case Qt::Key_Escape:
        dialog->OnCommand(BN_CLICKED, IDCANCEL);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CDialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // the dialog decides, as with the old system's Close
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(this))) {
        dialog->OnCommand(BN_CLICKED, IDCANCEL);
    }
}

void CDialogWidget::moveEvent(QMoveEvent*) {
    if (CWnd* wnd = CWnd::FromHandle(this)) {
        // The position reported is the client area's corner on the screen, not the window frame's.
        const QPoint origin = m_client->mapToGlobal(QPoint(0, 0));
        wnd->OnMove(origin.x(), origin.y());
    }
}
