#include "F1Filter.h"

#include "CWinThread.h"
#include "CWnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

class CF1Filter : public QObject {
public:
    explicit CF1Filter(unsigned message) : m_message(message) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) {
            return false;
        }
        CWnd* main = AfxGetMainWnd();
        if (QWidget* popup = QApplication::activePopupWidget(); qobject_cast<QMenu*>(popup)) {
            // In an open menu: to the main window, which has no use for it. Only once, for
            // the menu itself, not again as the key travels on to the menu's parents.
            if (main && widget == popup) {
                main->PostMessage(m_message, 2, reinterpret_cast<LPARAM>(widget));
            }
            return false;
        }
        QWidget* top = widget->window();
        if (main && main->GetSafeHwnd() == top) {
            return false; // the main window's accelerator opens the help index
        }
        if (CWnd* dialog = CWnd::FromHandle(top)) {
            dialog->PostMessage(m_message, 0, 0);
        }
        return true;
    }

private:
    unsigned m_message;
};

CF1Filter* g_filter = nullptr;

} // namespace

void InstallF1Filter(unsigned helpMessage) {
    RemoveF1Filter();
    if (helpMessage == 0 || !qApp) {
        return;
    }
    g_filter = new CF1Filter(helpMessage);
    qApp->installEventFilter(g_filter);
}

void RemoveF1Filter() {
    if (g_filter) {
        if (qApp) {
            qApp->removeEventFilter(g_filter);
        }
        delete g_filter;
        g_filter = nullptr;
    }
}
