/*
 * Hands context-menu events to the dialog whose window contains the clicked widget, using one
 * event filter on the application object. The filter climbs to the top window, requires a CDialog
 * attached there, and looks for the nearest control id on the way. The result of OnContextMenu
 * becomes the filter's result, so true stops Qt from delivering the event further.
 */
#include "ContextMenuRoute.h"

#include "CDialog.h"
#include "ControlClass.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>

namespace {

class CContextMenuRoute : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* top = widget->window();
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(top));
        if (!dialog) {
            return false;
        }
        // The control is the widget itself or the nearest ancestor that has a control id.
        CWnd* control = nullptr;
        // The walk ends before the dialog's own widget, so a click on its bare background passes a
        // null control.
        for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
            if (const int id = ControlId(w); id != -1) {
                control = dialog->GetDlgItem(id);
                break;
            }
        }
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        return dialog->OnContextMenu(control, CPoint{at.x(), at.y()});
    }
};

} // namespace

void EnsureContextMenuRoute() {
    static CContextMenuRoute* route = nullptr;
    // Before the application object exists nothing is installed and route stays null, so a later
    // call tries again.
    if (!route && qApp) {
        route = new CContextMenuRoute(qApp);
        qApp->installEventFilter(route);
    }
}
