/*
 * Ties a handle object to a Qt widget through a CWndLink, which is installed as the widget's event
 * filter and also carries the timers and queued messages. Attach makes the tie and Detach undoes
 * it, setting or clearing m_hWnd and m_link together, so methods test for a window before they use
 * it. SendMessage goes through WindowProc to the message map and, if nothing there handles the
 * message, to DefWindowProc. PostMessage takes the same path from the event loop.
 */
#include "CWnd.h"

#include "CDialogWidget.h"
#include "CMenu.h"
#include "CWndLink.h"
#include "ControlClass.h"
#include "QtString.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

// The window core: the tie to the widget, creation and destruction, the family of windows,
// visibility and focus, messages and timers. What each kind of control adds is in
// CWndText.cpp (every window's text), CWndEdit.cpp, CWndButton.cpp and CWndList.cpp; the
// geometry is in CWndGeometry.cpp.

namespace {

constexpr const char* kPendingFocusProperty = "kalderaPendingFocus";

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // The link goes before the widget, so that events raised by the deletion do not reach an
    // object whose derived parts are already destroyed. Neither OnDestroy nor PostNcDestroy is
    // called on this path.
    if (m_ownsWindow && m_hWnd) {
        QWidget* widget = m_hWnd;
        Detach();
        delete widget;
    } else {
        Detach();
    }
}

CWnd* CWnd::FromHandle(const QObject* widget) {
    CWndLink* link = CWndLink::Of(widget);
    return link ? link->Wnd() : nullptr;
}

void CWnd::Attach(QWidget* widget) {
    // Drops the object's present tie first, along with its timers and flags. A widget it owned
    // until now is released, not deleted.
    Detach();
    if (!widget) {
        return;
    }
    if (CWndLink* old = CWndLink::Of(widget)) {
        if (CWnd* previous = old->Wnd()) {
            previous->m_link = nullptr; // it stays alive but no longer addresses the widget
            previous->m_hWnd = nullptr;
            previous->m_ownsWindow = false;
            // Only the ids are forgotten here: the Qt timers run on the old link and end when it
            // is deleted below.
            previous->m_timers.clear();
            old->Release();
        }
        delete old;
    }
    m_hWnd = widget;
    m_link = new CWndLink(this, widget);
    widget->installEventFilter(m_link);
}

// Gives the widget back without deleting it, so an owner who calls this takes over its
// destruction. The timers must be stopped while the link that runs them still exists.
QWidget* CWnd::Detach() {
    QWidget* widget = m_hWnd;
    for (const auto& [id, qtId] : m_timers) {
        if (m_link) {
            m_link->killTimer(qtId);
        }
    }
    m_timers.clear();
    if (m_link) {
        if (widget) {
            CWndLink::ForgetLinkOf(widget); // no stale pointer to the link
        }
        m_link->Release();
        delete m_link;
        m_link = nullptr;
    }
    m_hWnd = nullptr;
    m_ownsWindow = false;
    m_filtersChars = false;
    return widget;
}

void CWnd::SetOwnedWindow(QWidget* widget) {
    Attach(widget);
    // Set after Attach, because Attach starts with Detach, which clears the flag.
    m_ownsWindow = true;
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent) {
    if (!parent) {
        return false;
    }
    QWidget* control = parent->FindChild(id);
    if (!control) {
        return false;
    }
    Attach(control);
    // Like ownership, this flag is cleared inside Attach and has to be set afterwards.
    m_filtersChars = true;
    return true;
}

bool CWnd::Create(std::string_view className, std::string_view text, std::uint32_t style,
                  const CRect& rect, CWnd* parent, int id) {
    if (!parent || !parent->m_hWnd) {
        return false;
    }
    DialogControl control;
    control.className = std::string(className);
    control.text = std::string(text);
    control.id = id;
    control.x = rect.left;
    control.y = rect.top;
    control.cx = rect.Width();
    control.cy = rect.Height();
    control.style = style;
    QWidget* widget = CreateControl(control, ClientArea(parent->m_hWnd));
    if (!widget) {
        return false;
    }
    SetOwnedWindow(widget);
    m_filtersChars = true;
    return true;
}

bool CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return false;
    }
    // Runs while m_hWnd is still set, so that an override can still reach the window and its
    // children.
    OnDestroy();
    QWidget* widget = m_hWnd;
    const bool owned = m_ownsWindow;
    Detach();
    widget->hide();
    // A child control that this object does not own is only hidden and stays with its parent.
    if (owned || widget->isWindow()) {
        // Later, so that a window may destroy itself from one of its own handlers.
        widget->deleteLater();
    }
    // Must stay the last use of this object: an override may delete it, as CFrameWnd does, so no
    // member may be touched afterwards.
    PostNcDestroy();
    return true;
}

QWidget* CWnd::FindChild(int id) const {
    if (!m_hWnd) {
        return nullptr;
    }
    const QWidget* area = ClientArea(m_hWnd);
    // Looks at direct children of the client area only, not at deeper ones; with duplicate ids the
    // first child in Qt's order is found.
    for (QObject* child : area->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && ControlId(w) == id) {
            return w;
        }
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return ControlId(m_hWnd);
}

CWnd* CWnd::GetParent() const {
    if (!m_hWnd) {
        return nullptr;
    }
    // Plain Qt widgets in between, which have no handle object, are skipped, so the result is the
    // nearest ancestor that has one.
    for (QWidget* w = m_hWnd->parentWidget(); w; w = w->parentWidget()) {
        if (CWnd* wnd = FromHandle(w)) {
            return wnd;
        }
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const {
    QWidget* child = FindChild(id);
    if (!child) {
        return nullptr;
    }
    if (CWnd* attached = FromHandle(child)) {
        return attached;
    }
    // The cache is keyed by widget address, and an entry counts only while its handle still
    // addresses that widget. SubclassDlgItem, for instance, strips the cached handle; once the
    // subclassing object is gone, a new handle replaces it here, which deletes the old one and
    // ends pointers to it.
    auto& handle = m_tempHandles[child];
    if (!handle || handle->m_hWnd != child) {
        handle = std::make_unique<CWnd>();
        handle->Attach(child);
    }
    return handle.get();
}

bool CWnd::EnableWindow(bool enable) {
    if (!m_hWnd) {
        return false;
    }
    // Qt also reports a widget as disabled while its parent is, so true can come back for a
    // control that was never disabled itself.
    const bool wasDisabled = !m_hWnd->isEnabled();
    m_hWnd->setEnabled(enable);
    return wasDisabled;
}

void CWnd::SetAccessibleName(std::string_view name) {
    if (m_hWnd) {
        m_hWnd->setAccessibleName(ToQt(name));
    }
}

bool CWnd::IsWindowEnabled() const {
    return m_hWnd && m_hWnd->isEnabled();
}

bool CWnd::ShowWindow(int command) {
    if (!m_hWnd) {
        return false;
    }
    const bool wasVisible = m_hWnd->isVisible();
    switch (command) {
    case SW_HIDE:
        m_hWnd->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_hWnd->showMaximized();
        break;
    default:
        m_hWnd->show();
        break;
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const {
    return m_hWnd && m_hWnd->isVisible();
}

void CWnd::SetFocus() {
    if (!m_hWnd) {
        return;
    }
    QWidget* top = m_hWnd->window();
    if (!top->isVisible()) {
        // Given once the window shows (the dialog applies it after set-up).
        top->setProperty(kPendingFocusProperty, QVariant::fromValue(static_cast<QObject*>(m_hWnd)));
    }
    m_hWnd->setFocus(Qt::OtherFocusReason);
}

void CWnd::SetActiveWindow() {
    if (!m_hWnd) {
        return;
    }
    QWidget* top = m_hWnd->window();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        top->raise();
    }
    top->activateWindow();
}

void CWnd::SetAccessibleDescription(std::string_view description) {
    if (m_hWnd) {
        m_hWnd->setAccessibleDescription(ToQt(description));
    }
}

CFont CWnd::GetFont() const {
    CFont font;
    if (!m_hWnd) {
        return font;
    }
    const QFontInfo info(m_hWnd->font());
    font.face = "MS Sans Serif";
    // QFontInfo gives the size in pixels even for a font set in points. The negative sign follows
    // the GDI convention for character height: 13 pixels become -13.
    font.height = -info.pixelSize();
    font.weight = info.bold() ? FW_BOLD : FW_NORMAL;
    return font;
}

CMenu* CWnd::GetMenu() const {
    QWidget* bar = nullptr;
    if (auto* dialog = dynamic_cast<CDialogWidget*>(m_hWnd)) {
        bar = dialog->MenuBar();
    } else if (auto* main = qobject_cast<QMainWindow*>(m_hWnd)) {
        bar = main->menuWidget();
    }
    if (!bar) {
        return nullptr;
    }
    // Made on first use and again when the window has another menu bar; the earlier CMenu and its
    // pop-ups are then deleted.
    if (!m_menu || m_menu->GetSafeHmenu() != bar) {
        m_menu = std::make_unique<CMenu>(bar);
    }
    return m_menu.get();
}

LRESULT CWnd::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

bool CWnd::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd || !m_link) {
        return false;
    }
    QPointer<CWndLink> link(m_link);
    // With the link as context, Qt drops the call if the link is deleted first, so a message
    // posted before Detach or DestroyWindow is not delivered afterwards.
    QTimer::singleShot(0, m_link, [link, message, wParam, lParam] {
        if (link && link->Wnd()) {
            link->Wnd()->SendMessage(message, wParam, lParam);
        }
    });
    return true;
}

unsigned CWnd::SetTimer(unsigned id, unsigned elapseMs) {
    if (!m_link || id == 0) {
        return 0;
    }
    // An id has one timer at a time: SetTimer(1, 500) followed by SetTimer(1, 100) leaves only the
    // 100 ms one. Id 0 is refused above because 0 is the failure result.
    KillTimer(id);
    const int qtId = m_link->startTimer(static_cast<int>(elapseMs));
    if (qtId == 0) {
        return 0;
    }
    m_timers[id] = qtId;
    return id;
}

bool CWnd::KillTimer(unsigned id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return false;
    }
    if (m_link) {
        m_link->killTimer(it->second);
    }
    m_timers.erase(it);
    return true;
}

bool CWnd::OnCommand(unsigned code, int id) {
    return DispatchNotify(code, id);
}

LRESULT CWnd::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // A handled message stops here with the handler's result, so a map entry for EM_SETSEL, say,
    // replaces the default below.
    if (DispatchMessage(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case EM_SETSEL:
        SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_GETMODIFY:
        return GetModify() ? 1 : 0;
    case EM_SETMODIFY:
        SetModify(wParam != 0);
        return 0;
    case BM_GETCHECK:
        return GetCheck();
    case BM_SETCHECK:
        SetCheck(static_cast<int>(wParam));
        return 0;
    case CB_GETCURSEL:
        return GetCurSel();
    case CB_SETCURSEL:
        return SetCurSel(static_cast<int>(wParam));
    default:
        return 0;
    }
}

void CWnd::OnPaint(CDC&) {}
void CWnd::OnSize(int, int, int) {}
void CWnd::OnMove(int, int) {}
void CWnd::OnTimer(unsigned) {}
void CWnd::OnMouseMove(unsigned, CPoint) {}
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}

void CWnd::OnChar(unsigned) {
    DefaultChar();
}

void CWnd::DefaultChar() {
    // Null unless a character is being handled, so a call from outside OnChar does nothing.
    auto* key = static_cast<QKeyEvent*>(m_pendingChar);
    if (!key || !m_hWnd) {
        return;
    }
    // Hand the same key event to the control; the filter lets this one through.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    // The copy has to be the pending event while it is sent, or the filter would treat it as a new
    // keystroke and call OnChar again. The old pointer is put back because the copy dies with this
    // function.
    void* previous = m_pendingChar;
    m_pendingChar = &copy;
    QApplication::sendEvent(m_hWnd, &copy);
    m_pendingChar = previous;
}
