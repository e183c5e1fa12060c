/*
 * Gives the program window objects over Qt widgets. A CWndLink, a child of the widget and its
 * event filter, ties the two together: FromHandle goes from widget to object through it, and when
 * the widget dies the link clears the object's pointers. Characters typed into a subclassed or
 * created control go through the link to OnChar, and Qt timers go through it to OnTimer. Messages
 * go to DispatchMessage first and then to DefWindowProc. Attach and Detach are the places where a
 * link is made and removed, and both reset ownership, timers and character filtering.
 */
#include "CWnd.h"

#include "Accessibility.h"
#include "CDialogWidget.h"
#include "CMenu.h"
#include "CWndLink.h"
#include "ControlClass.h"
#include "Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

#include <unordered_set>

namespace {

constexpr const char* kLinkProperty = "kalderaLink";
constexpr const char* kPendingFocusProperty = "kalderaPendingFocus";

QString ToQt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string FromQt(const QString& s) {
    return s.toStdString();
}

// Accepts backspace (8) and printable characters. Enter (13), Tab (9), Escape (27) and Delete
// (127) are not characters here and go straight to the control, as do keys whose text is empty or
// longer than one unit.
bool IsCharacter(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.size() != 1) {
        return false;
    }
    const char16_t c = text[0].unicode();
    return c == 8 || (c >= 0x20 && c != 0x7F);
}

} // namespace

// ---- CWndLink ---------------------------------------------------------------------------

// The links alive now: a widget's property may outlive its link while the widget dies.
std::unordered_set<const CWndLink*>& LiveLinks() {
    static std::unordered_set<const CWndLink*> links;
    return links;
}

CWndLink::CWndLink(CWnd* wnd, QWidget* widget) : QObject(widget), m_wnd(wnd), m_widget(widget) {
    LiveLinks().insert(this);
    // Stored as QObject* because Of reads it back as that type.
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
        // Clearing the map is enough, as Qt stops a QObject's timers when it is destroyed.
        wnd->m_timers.clear();
        // Comes last, when the object has forgotten the window; nothing of wnd is touched after
        // it, so an override may delete the object.
        wnd->PostNcDestroy();
    }
}

CWndLink* CWndLink::Of(const QObject* widget) {
    if (!widget) {
        return nullptr;
    }
    const QVariant v = widget->property(kLinkProperty);
    auto* link = static_cast<CWndLink*>(v.value<QObject*>());
    // The pointer is looked up in LiveLinks before it is followed, because the property may still
    // hold the address of a deleted link.
    return link && LiveLinks().count(link) && link->parent() == widget ? link : nullptr;
}

// Turns a typed character into an OnChar call. For "a", OnChar gets 97 while the key event is kept
// as pending. If OnChar calls DefaultChar, a copy is sent to the control with the pending pointer
// set to that copy; the filter recognises it and lets it through.
bool CWndLink::eventFilter(QObject* watched, QEvent* event) {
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
    void* previous = pending;
    pending = key;
    m_wnd->OnChar(key->text()[0].unicode());
    if (m_wnd) {
        // Puts back the outer event, in case this key arrived while another one was being handled.
        CWndAccess::PendingChar(*m_wnd) = previous;
    }
    // The control does not see the original event, so a character that OnChar does not pass on is
    // swallowed.
    return true;
}

void CWndLink::timerEvent(QTimerEvent* event) {
    if (!m_wnd) {
        return;
    }
    for (const auto& [id, qtId] : CWndAccess::Timers(*m_wnd)) {
        if (qtId == event->timerId()) {
            m_wnd->OnTimer(id);
            // Must leave the loop here: OnTimer may call SetTimer or KillTimer, which change the
            // map being walked.
            return;
        }
    }
}

// ---- CWnd --------------------------------------------------------------------------------

CWnd::CWnd() = default;

// Detaches before deleting the widget. Otherwise the link would die with the widget and call back
// into an object that is being destroyed.
CWnd::~CWnd() {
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

// A widget has one CWnd at a time, so the newcomer takes it from the previous one, for example
// from a temporary handle made by GetDlgItem. Attaching does not give ownership, and a null widget
// just detaches.
void CWnd::Attach(QWidget* widget) {
    Detach();
    if (!widget) {
        return;
    }
    if (CWndLink* old = CWndLink::Of(widget)) {
        if (CWnd* previous = old->Wnd()) {
            previous->m_link = nullptr; // it stays alive but no longer addresses the widget
            previous->m_hWnd = nullptr;
            previous->m_ownsWindow = false;
            previous->m_timers.clear();
            old->Release();
        }
        // The old link goes before the new one is made, since both use the same widget property.
        delete old;
    }
    m_hWnd = widget;
    m_link = new CWndLink(this, widget);
    widget->installEventFilter(m_link);
}

// Returns the widget alive. If this object owned it, the caller now has to see to its deletion.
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
            widget->setProperty(kLinkProperty, QVariant()); // no stale pointer to the link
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
    // Set after Attach, which clears the flag through Detach.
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
    // Also has to follow Attach, which resets it. The widget still belongs to the dialog.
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
    // The control goes into the parent's client area, the widget whose children FindChild
    // searches.
    QWidget* widget = CreateControl(control, ClientArea(parent->m_hWnd));
    if (!widget) {
        return false;
    }
    SetOwnedWindow(widget);
    m_filtersChars = true;
    return true;
}

// OnDestroy runs while the window is still attached, so a handler can still read its controls.
// PostNcDestroy runs last and may delete the object, as no member is used after it. A control that
// this object does not own is hidden and left to its parent.
bool CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return false;
    }
    OnDestroy();
    QWidget* widget = m_hWnd;
    // Read before Detach, which clears it.
    const bool owned = m_ownsWindow;
    Detach();
    widget->hide();
    if (owned || widget->isWindow()) {
        // Later, so that a window may destroy itself from one of its own handlers.
        widget->deleteLater();
    }
    PostNcDestroy();
    return true;
}

// Looks at the direct children of the client area, not deeper, and returns the first with this id.
QWidget* CWnd::FindChild(int id) const {
    if (!m_hWnd) {
        return nullptr;
    }
    const QWidget* area = ClientArea(m_hWnd);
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

// Skips ancestors that have no CWnd, such as the client widget between a control and its dialog.
CWnd* CWnd::GetParent() const {
    if (!m_hWnd) {
        return nullptr;
    }
    for (QWidget* w = m_hWnd->parentWidget(); w; w = w->parentWidget()) {
        if (CWnd* wnd = FromHandle(w)) {
            return wnd;
        }
    }
    return nullptr;
}

// Returns the CWnd attached to the control, or else a temporary one kept in m_tempHandles. The
// caller must not delete it.
CWnd* CWnd::GetDlgItem(int id) const {
    QWidget* child = FindChild(id);
    if (!child) {
        return nullptr;
    }
    if (CWnd* attached = FromHandle(child)) {
        return attached;
    }
    auto& handle = m_tempHandles[child];
    // A kept handle may have lost its widget, because the widget died and a new one got the same
    // address, or because another CWnd was attached in between.
    if (!handle || handle->m_hWnd != child) {
        handle = std::make_unique<CWnd>();
        handle->Attach(child);
    }
    return handle.get();
}

// Where the text goes depends on the kind of widget. The isWindow test comes before the button,
// group and label tests, so a top-level window gets a title. An unknown widget gets a "text"
// property and a repaint.
void CWnd::SetWindowText(std::string_view text) {
    if (!m_hWnd) {
        return;
    }
    const QString value = ToQt(text);
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        const bool same = edit->text() == value;
        edit->setText(value); // clears the modified flag
        if (same) {
            // The old edit control reported every set text as a change.
            if (CWnd* parent = GetParent()) {
                // Qt signals a change only when the text differs. Setting "5" over "5" would be
                // silent, so the parent is told directly.
                parent->OnCommand(EN_CHANGE, GetDlgCtrlID());
            }
        }
    } else if (m_hWnd->isWindow()) {
        m_hWnd->setWindowTitle(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(m_hWnd)) {
        group->setTitle(value);
    } else if (auto* label = qobject_cast<QLabel*>(m_hWnd)) {
        label->setText(value);
    } else {
        m_hWnd->setProperty("text", value);
        m_hWnd->update();
    }
    AnnounceTextChange(m_hWnd);
}

std::string CWnd::GetWindowText() const {
    if (!m_hWnd) {
        return {};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        return FromQt(edit->text());
    }
    if (m_hWnd->isWindow()) {
        return FromQt(m_hWnd->windowTitle());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) {
        return FromQt(button->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(m_hWnd)) {
        return FromQt(group->title());
    }
    if (auto* label = qobject_cast<QLabel*>(m_hWnd)) {
        return FromQt(label->text());
    }
    if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) {
        return FromQt(combo->currentText());
    }
    return FromQt(m_hWnd->property("text").toString());
}

void CWnd::SetDlgItemText(int id, std::string_view text) {
    if (CWnd* item = GetDlgItem(id)) {
        item->SetWindowText(text);
    }
}

std::string CWnd::GetDlgItemText(int id) const {
    CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

// Returns whether the window was disabled before, not whether the call worked: disabling an
// enabled window gives false.
bool CWnd::EnableWindow(bool enable) {
    if (!m_hWnd) {
        return false;
    }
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

// Returns the earlier visibility. Commands other than hide and maximize simply show the window.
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

// The height is negative, the platform's sign for a character height in pixels: a 13 pixel font
// gives -13. QFontInfo reports the font really in use, while the face name is fixed.
CFont CWnd::GetFont() const {
    CFont font;
    if (!m_hWnd) {
        return font;
    }
    const QFontInfo info(m_hWnd->font());
    font.face = "MS Sans Serif";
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
    // The wrapper is made again when the window has another menu bar, and pointers to the old
    // CMenu and its pop-ups are then invalid.
    if (!m_menu || m_menu->GetSafeHmenu() != bar) {
        m_menu = std::make_unique<CMenu>(bar);
    }
    return m_menu.get();
}

CRect CWnd::GetClientRect() const {
    if (!m_hWnd) {
        return {};
    }
    const QWidget* area = ClientArea(m_hWnd);
    return {0, 0, area->width(), area->height()};
}

// Right and bottom lie one past the last pixel, so they are computed from the width and height:
// left 100 and width 50 give 150, where QRect::right() would give 149. A top-level window includes
// its frame.
CRect CWnd::GetWindowRect() const {
    if (!m_hWnd) {
        return {};
    }
    if (m_hWnd->isWindow()) {
        const QRect frame = m_hWnd->frameGeometry();
        return {frame.left(), frame.top(), frame.left() + frame.width(),
                frame.top() + frame.height()};
    }
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + m_hWnd->width(),
            topLeft.y() + m_hWnd->height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    if (!m_hWnd) {
        return;
    }
    if (m_hWnd->isWindow()) {
        m_hWnd->move(x, y);
        // A dialog without a sizing border has a fixed size, which the program may still set.
        if (m_hWnd->minimumSize() == m_hWnd->maximumSize()) {
            // resize alone would be held to the old fixed size.
            m_hWnd->setFixedSize(width, height);
        } else {
            m_hWnd->resize(width, height);
        }
        // The client area takes the new size now, not when the window is next shown, so that
        // a window sizing itself while it starts places its controls in the new client area.
        if (QLayout* layout = m_hWnd->layout()) {
            layout->setGeometry(m_hWnd->rect());
        }
    } else {
        // For a control, x and y are relative to its parent widget, not to the screen.
        m_hWnd->setGeometry(x, y, width, height);
    }
    if (repaint) {
        m_hWnd->update();
    }
}

// The part of the screen left free by the task bar and the like, with right and bottom one past
// the end. Empty without a window.
CRect CWnd::GetScreenWorkArea() const {
    const QScreen* screen = m_hWnd ? m_hWnd->screen() : nullptr;
    if (!screen) {
        return {};
    }
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

// Schedules a repaint of the client area, the whole of it when rect is null. UpdateWindow paints
// at once instead.
void CWnd::InvalidateRect(const CRect* rect, bool) {
    if (!m_hWnd) {
        return;
    }
    QWidget* area = ClientArea(m_hWnd);
    if (rect) {
        area->update(rect->left, rect->top, rect->Width(), rect->Height());
    } else {
        area->update();
    }
}

void CWnd::UpdateWindow() {
    if (m_hWnd) {
        ClientArea(m_hWnd)->repaint();
    }
}

// (0, -1) selects everything, a start of -1 removes the selection, and another negative end means
// the end of the text. Positions are held inside the text: in "hello", (2, 99) becomes 2 to 5 and
// selects "llo".
void CWnd::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        const int length = static_cast<int>(edit->text().size());
        if (start == 0 && end == -1) {
            edit->selectAll();
        } else if (start == -1) {
            edit->deselect();
        } else {
            const int from = std::clamp(start, 0, length);
            const int to = end < 0 ? length : std::clamp(end, 0, length);
            edit->setSelection(from, to - from);
        }
    }
}

bool CWnd::GetModify() const {
    auto* edit = qobject_cast<QLineEdit*>(m_hWnd);
    return edit && edit->isModified();
}

void CWnd::SetModify(bool modified) {
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        edit->setModified(modified);
    }
}

int CWnd::GetCheck() const {
    // qobject_cast gives null for a null pointer as well as for another type, so a missing window
    // counts as unchecked.
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::SetCheck(int check) {
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    if (!button) {
        return;
    }
    // A group of radio buttons is exclusive for the user; the program may clear them all.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && check == BST_UNCHECKED) {
        // An exclusive group refuses to uncheck its checked button, so the rule is lifted for this
        // one call.
        group->setExclusive(false);
    }
    button->setChecked(check != BST_UNCHECKED);
    if (exclusive && check == BST_UNCHECKED) {
        group->setExclusive(true);
    }
}

// The new item goes to the end, so its index is the new count less one. -1 means this is not a
// combo box.
int CWnd::AddString(std::string_view text) {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo) {
        return -1;
    }
    combo->addItem(ToQt(text));
    return combo->count() - 1;
}

void CWnd::ResetContent() {
    if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) {
        combo->clear();
    }
}

int CWnd::GetCount() const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    return combo ? combo->count() : 0;
}

std::string CWnd::GetLBText(int index) const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo || index < 0 || index >= combo->count()) {
        return {};
    }
    return FromQt(combo->itemText(index));
}

int CWnd::GetCurSel() const {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    return combo ? combo->currentIndex() : -1;
}

// -1 is a valid index that clears the selection; it is returned as -1, the same value as for an
// index out of range.
int CWnd::SetCurSel(int index) {
    auto* combo = qobject_cast<QComboBox*>(m_hWnd);
    if (!combo || index < -1 || index >= combo->count()) {
        return -1;
    }
    combo->setCurrentIndex(index); // no CBN_SELCHANGE: only the user's choice raises it
    return index;
}

LRESULT CWnd::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// Delivers the message from the event loop, after the current handler has returned. It is tied to
// the present link, so it is dropped if the window is destroyed or detached first.
bool CWnd::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd || !m_link) {
        return false;
    }
    QPointer<CWndLink> link(m_link);
    QTimer::singleShot(0, m_link, [link, message, wParam, lParam] {
        if (link && link->Wnd()) {
            link->Wnd()->SendMessage(message, wParam, lParam);
        }
    });
    return true;
}

// Setting a running id again replaces its timer. Id 0 is refused because 0 is the failure result.
// If Qt numbers the timer 7 for id 1, the map holds 1 to 7 and timerEvent turns 7 back into
// OnTimer(1).
unsigned CWnd::SetTimer(unsigned id, unsigned elapseMs) {
    if (!m_link || id == 0) {
        return 0;
    }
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

// A message that DispatchMessage does not take goes to the virtual DefWindowProc, so a derived
// class such as CDialog can add its own defaults.
LRESULT CWnd::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (DispatchMessage(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

// Lets control messages reach the matching methods: EM_SETSEL with 0 and -1 ends up as SetSel(0,
// -1) and selects the whole text. An unknown message gives 0.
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

// An override that calls neither this nor DefaultChar keeps the character from the control.
void CWnd::OnChar(unsigned) {
    DefaultChar();
}

void CWnd::DefaultChar() {
    auto* key = static_cast<QKeyEvent*>(m_pendingChar);
    // There is a pending key just while OnChar runs, so a call at another time does nothing.
    if (!key || !m_hWnd) {
        return;
    }
    // Hand the same key event to the control; the filter lets this one through.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    void* previous = m_pendingChar;
    m_pendingChar = &copy;
    QApplication::sendEvent(m_hWnd, &copy);
    // The copy lives on the stack, so the pointer to it must be gone before this returns.
    m_pendingChar = previous;
}
