/*
 * Decides which children of a tool bar, status bar or main window a screen reader meets. Each
 * class builds a filtered list in Parts, and its count, child and index methods all work from that
 * list, so they agree with one another. The list is built anew for each call, so an index holds
 * only until a part is shown, hidden, added or removed.
 */
#include "FrameAccessible.h"

#include <QMainWindow>
#include <QWidget>

int CBarAccessible::childCount() const {
    return static_cast<int>(Parts().size());
}

QAccessibleInterface* CBarAccessible::child(int index) const {
    const QList<QWidget*> parts = Parts();
    return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts[index])
                                              : nullptr;
}

int CBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || !child->object()) {
        return -1;
    }
    // An object that is not a widget casts to null, which the list does not contain, so the result
    // is -1.
    return static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object())));
}

QList<QWidget*> CBarAccessible::Parts() const {
    QList<QWidget*> parts;
    for (QObject* object : widget()->children()) {
        auto* part = qobject_cast<QWidget*>(object);
        // Tests isHidden rather than isVisible, so parts not hidden themselves still count while
        // the window around them is not shown.
        if (part && !part->isWindow() && !part->isHidden() && IsReadPart(part)) {
            parts.append(part);
        }
    }
    return parts;
}

QString CToolBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return widget()->windowTitle();
    }
    return QAccessibleWidget::text(t);
}

bool CToolBarAccessible::IsReadPart(const QWidget* part) const {
    // Compared by class name, because the separator's class is private to Qt.
    return !part->inherits("QToolBarSeparator");
}

bool CStatusBarAccessible::IsReadPart(const QWidget* part) const {
    return !part->inherits("QSizeGrip");
}

int CMainWindowAccessible::childCount() const {
    return static_cast<int>(Parts().size());
}

QAccessibleInterface* CMainWindowAccessible::child(int index) const {
    const QList<QAccessibleInterface*> parts = Parts();
    return index >= 0 && index < parts.size() ? parts[index] : nullptr;
}

int CMainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<QAccessibleInterface*> parts = Parts();
    for (qsizetype i = 0; child && i < parts.size(); ++i) {
        // Compares the objects behind the interfaces, not the interface pointers.
        if (parts[i]->object() == child->object()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QList<QAccessibleInterface*> CMainWindowAccessible::Parts() const {
    const QWidget* central = static_cast<const QMainWindow*>(widget())->centralWidget();
    // A central widget without child widgets has nothing to read and is left out. Later parts then
    // move up: with it at base index 1, the part at 2 becomes 1.
    const bool blank =
        central && central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    QList<QAccessibleInterface*> parts;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* part = QAccessibleWidget::child(i);
        if (part && !(blank && part->object() == central)) {
            parts.append(part);
        }
    }
    return parts;
}
