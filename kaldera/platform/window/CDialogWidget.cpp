#include "CDialogWidget.h"

#include "CDialog.h"
#include "CQtDC.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

unsigned MouseFlags(const QMouseEvent& e) {
    unsigned flags = 0;
    if (e.buttons() & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (e.buttons() & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (e.modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (e.modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

} // namespace

QWidget* ClientArea(QWidget* window) {
    if (auto* dialog = dynamic_cast<CDialogWidget*>(window)) {
        return dialog->Client();
    }
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
        return main->centralWidget();
    }
    return window;
}

CClientWidget::CClientWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setMouseTracking(true);
}

CWnd* CClientWidget::Owner() const {
    return CWnd::FromHandle(parentWidget());
}

void CClientWidget::paintEvent(QPaintEvent*) {
    CWnd* owner = Owner();
    if (!owner) {
        return;
    }
    QPainter painter(this);
    CQtDC dc(painter, *this);
    owner->OnPaint(dc);
}

void CClientWidget::resizeEvent(QResizeEvent*) {
    if (CWnd* owner = Owner()) {
        const QWidget* top = window();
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

// The window has no Qt parent: disabling the owner during a modal dialog must not disable
// its dialogs (the owner is its transient parent instead).
CDialogWidget::CDialogWidget()
    : QWidget(nullptr, Qt::Dialog), m_client(new CClientWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client, 1);
}

void CDialogWidget::SetMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
}

void CDialogWidget::SetClientSize(QSize size) {
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    resize(size.width(), size.height() + menuHeight);
    m_client->resize(size);
}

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
        const QPoint origin = m_client->mapToGlobal(QPoint(0, 0));
        wnd->OnMove(origin.x(), origin.y());
    }
}
