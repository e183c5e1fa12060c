/*
 * Ties a widget to its CWnd through a child object that can be found again from the widget by a
 * property. The constructor enters the link both in a set of live links and in the property, and
 * Of accepts what the property holds only after checking that set and the parent. Focus loss,
 * typed characters and timer ticks arrive here as Qt events and go on to the CWnd as long as m_wnd
 * is set.
 */
#include "CWndLink.h"

#include "CWnd.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QVariant>
#include <QWidget>

#include <unordered_set>

namespace {

constexpr const char* kLinkProperty = "kalderaLink";

// Takes backspace (8) and a single UTF-16 unit from space up except delete (0x7F), so Tab (9),
// Enter (13) and Escape (27) stay with the control.
bool IsCharacter(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.size() != 1) {
        return false;
    }
    const char16_t c = text[0].unicode();
    return c == 8 || (c >= 0x20 && c != 0x7F);
}

// The links alive now: a widget's property may outlive its link while the widget dies.
std::unordered_set<const CWndLink*>& LiveLinks() {
    static std::unordered_set<const CWndLink*> links;
    return links;
}

} // namespace

CWndLink::CWndLink(CWnd* wnd, QWidget* widget) : QObject(widget), m_wnd(wnd), m_widget(widget) {
    LiveLinks().insert(this);
    widget->setProperty(kLinkProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

CWndLink::~CWndLink() {
    LiveLinks().erase(this);
    // Dies with its widget (or when the object detaches): the object forgets the window.
    if (m_wnd && m_wnd->m_link == this) {
        CWnd* wnd = m_wnd;
        m_wnd = nullptr;
        wnd->m_link = nullptr;
        wnd->m_hWnd = nullptr;
        wnd->m_ownsWindow = false;
        wnd->m_timers.clear();
        // Comes last, when link and object have let go of each other and the object already reads
        // as having no window.
        wnd->PostNcDestroy();
    }
}

CWndLink* CWndLink::Of(const QObject* widget) {
    if (!widget) {
        return nullptr;
    }
    const QVariant v = widget->property(kLinkProperty);
    auto* link = static_cast<CWndLink*>(v.value<QObject*>());
    return link && LiveLinks().count(link) && link->parent() == widget ? link : nullptr;
}

bool CWndLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && m_wnd && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        m_wnd->OnKillFocus();
        return false;
    }
    if (watched != m_widget || !m_wnd || !CWndAccess::FiltersChars(*m_wnd) ||
        event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    void*& pending = CWndAccess::PendingChar(*m_wnd);
    if (pending == key || !IsCharacter(*key) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false; // our own re-sent event, or not a character: the control handles it
    }
    // OnChar may bring in another key event, so the outer one is kept and put back afterwards.
    // m_wnd is tested again because Release may clear it meanwhile.
    void* previous = pending;
    pending = key;
    m_wnd->OnChar(key->text()[0].unicode());
    if (m_wnd) {
        CWndAccess::PendingChar(*m_wnd) = previous;
    }
    return true;
}

void CWndLink::timerEvent(QTimerEvent* event) {
    if (!m_wnd) {
        return;
    }
    for (const auto& [id, qtId] : CWndAccess::Timers(*m_wnd)) {
        if (qtId == event->timerId()) {
            m_wnd->OnTimer(id);
            // Leaves the loop at once: the handler may have changed the timer map, and the
            // iterator with it.
            return;
        }
    }
}

void CWndLink::ForgetLinkOf(QWidget* widget) {
    widget->setProperty(kLinkProperty, QVariant());
}
