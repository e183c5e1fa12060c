#pragma once

#include "CWnd.h"

#include <QObject>

#include <map>

class QWidget;

// The tie between a widget and its handle object: a child object of the widget, so it dies
// with the widget and then clears the object's pointer. It also filters typed characters for
// attached objects and runs their timers.
class CWndLink : public QObject {
public:
    CWndLink(CWnd* wnd, QWidget* widget);
    ~CWndLink() override;

    CWnd* Wnd() const { return m_wnd; }
    void Release() { m_wnd = nullptr; }
    static CWndLink* Of(const QObject* widget);
    // Clears the widget's pointer to its link (the link goes before the widget does).
    static void ForgetLinkOf(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CWnd* m_wnd;
    QWidget* m_widget;
};

// Access to CWnd internals for the layer's widget classes.
class CWndAccess {
public:
    static void SetOwned(CWnd& wnd, QWidget* widget) { wnd.SetOwnedWindow(widget); }
    static std::map<unsigned, int>& Timers(CWnd& wnd) { return wnd.m_timers; }
    static void*& PendingChar(CWnd& wnd) { return wnd.m_pendingChar; }
    static bool FiltersChars(const CWnd& wnd) { return wnd.m_filtersChars; }
};
