#pragma once

#include "CCmdTarget.h"
#include "GdiObjects.h"
#include "WindowTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CDC;
class CMenu;
class QWidget;
class QObject;
class CWndLink;

// A handle object for one window or control, in the manner of the old class library: the
// window itself is a Qt widget; this object addresses it, receives its messages through
// virtual handlers and its children's notifications through its message map.
//
// Who owns what: an object that created its window (CDialog, CFrameWnd, Create) destroys it
// in its destructor. Controls of a template belong to their dialog; GetDlgItem hands out
// handle objects that the dialog keeps. An object attached with SubclassDlgItem or Attach
// stays the control's handle object until it is destroyed or detached.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // The Qt widget behind this object; nullptr once the window is destroyed.
    QWidget* GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr; }
    // The object attached to widget (its handle object), or nullptr.
    static CWnd* FromHandle(const QObject* widget);
    // Makes this object the widget's handle object; messages of the widget reach it.
    void Attach(QWidget* widget);
    QWidget* Detach();
    // Attaches this object to control id of parent (the old "subclassing"): typed characters
    // reach OnChar, and parent->GetDlgItem(id) returns this object from now on.
    bool SubclassDlgItem(int id, CWnd* parent);
    // Creates a child control of a dialog-template class ("edit", "static", "button",
    // "combobox" or a registered class) at rect (pixels of parent's client area) and attaches
    // this object to it; text, style and id as in a template.
    bool Create(std::string_view className, std::string_view text, std::uint32_t style,
                const CRect& rect, CWnd* parent, int id);
    // Destroys the window (and its children). The object stays.
    bool DestroyWindow();

    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    // The child control with the given id, or nullptr.
    CWnd* GetDlgItem(int id) const;

    void SetWindowText(std::string_view text);
    // Whether SetWindowText is writing the text of this edit now. A change of an edit's text
    // that is neither typed nor made by the program came from outside it: from assistive
    // technology (voice control, an on-screen keyboard) through the accessibility interface.
    bool IsSettingText() const;
    std::string GetWindowText() const;
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    // What a screen reader calls the window (empty: its text).
    void SetAccessibleName(std::string_view name);

    // Returns whether the window was disabled before.
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // SW_HIDE, SW_SHOW, SW_SHOWNORMAL, SW_SHOWMAXIMIZED; returns whether it was visible.
    bool ShowWindow(int command);
    bool IsWindowVisible() const;
    void SetFocus();
    void SetActiveWindow();
    // The font the window's text is drawn with, as a font request (for a device context).
    CFont GetFont() const;
    // How a screen reader describes the window (for controls made at run time, which have no
    // template entry to carry it).
    void SetAccessibleDescription(std::string_view description);
    // The client area of a window without controls as a control of its own, as a window that
    // draws and reads the keys itself is one object to the user: it takes the focus (a click,
    // Tab, SetFocus on the window), so that its keys reach OnKeyDown, and a screen reader reads
    // it with the role (ROLE_SYSTEM_CHART), name and description given. A later call that
    // changes the name or the description tells assistive technology of the change.
    void SetClientAccessibility(int role, std::string_view name, std::string_view description);
    // The client object's focused element (the old system's focus event for a child id of the
    // client object), such as the read-out point of a plot: a child of it named name, in place
    // of the one before. While the client area has the focus the element takes it, so that a
    // screen reader reads name at once.
    void FocusClientElement(std::string_view name);
    // The menu bar of a frame or of a dialog with a menu; nullptr when it has none.
    CMenu* GetMenu() const;

    // Geometry in pixels: the client rectangle starts at (0, 0); the window rectangle is in
    // screen coordinates. MoveWindow places a child in its parent's client area and a
    // top-level window on the screen.
    CRect GetClientRect() const;
    void GetClientRect(CRect* rect) const { *rect = GetClientRect(); }
    CRect GetWindowRect() const;
    void GetWindowRect(CRect* rect) const { *rect = GetWindowRect(); }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    // The part of the screen the window stands on that windows may cover (without panels and
    // task bars), in screen coordinates; empty when the window has none.
    CRect GetScreenWorkArea() const;
    void MoveWindow(const CRect& rect, bool repaint = true) {
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
    }
    void Invalidate(bool erase = true) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const CRect* rect, bool erase = true);
    void UpdateWindow();

    // Edit controls. SetSel(0, -1) selects the whole text. The modified flag is set by the
    // user's edits and cleared when the program sets the text.
    void SetSel(int start, int end);
    bool GetModify() const;
    void SetModify(bool modified = true);
    // Check boxes and radio buttons: BST_UNCHECKED or BST_CHECKED.
    int GetCheck() const;
    void SetCheck(int check);
    // Drop-down lists. Setting the selection raises no CBN_SELCHANGE.
    int AddString(std::string_view text);
    void ResetContent();
    int GetCount() const;
    // The text of entry index; empty when there is no such entry.
    std::string GetLBText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);

    // Messages: handled by the message map first, then by the window's own default handling
    // (EM_SETSEL, EM_GETMODIFY, EM_SETMODIFY, BM_GETCHECK, BM_SETCHECK, CB_GETCURSEL,
    // CB_SETCURSEL, and for dialogs DM_SETDEFID / DM_GETDEFID).
    LRESULT SendMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message; it is sent when the event loop runs next. False when the window
    // is gone.
    bool PostMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Timers: OnTimer(id) every elapse milliseconds until KillTimer. Returns id, 0 on failure.
    unsigned SetTimer(unsigned id, unsigned elapseMs);
    bool KillTimer(unsigned id);

    // Notifications of child controls and commands (code, id); the default dispatches them
    // through the message map. Returns whether something handled it.
    virtual bool OnCommand(unsigned code, int id);
    // Messages sent or posted to this window.
    virtual LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam);

    // Message handlers of the window itself.
    virtual void OnPaint(CDC& dc);
    virtual void OnSize(int type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnTimer(unsigned id);
    virtual void OnMouseMove(unsigned flags, CPoint point);
    // The mouse wheel turned over the client area: delta is WHEEL_DELTA per notch, positive
    // away from the user; flags MK_SHIFT / MK_CONTROL; point in client coordinates. Return
    // true when handled; otherwise the wheel goes on to what holds the window (a scrolling
    // view scrolls).
    virtual bool OnMouseWheel(unsigned flags, int delta, CPoint point);
    // A key pressed while the client area has the focus (a client area that takes it, see
    // SetClientAccessibility): a virtual key (VK_*, 'A' - 'Z', '0' - '9') with MK_SHIFT /
    // MK_CONTROL. Return true when handled; otherwise the key goes on to the window (Enter,
    // Escape).
    virtual bool OnKeyDown(unsigned key, unsigned flags);
    // The client area took or lost the keyboard focus; OnKillFocus also comes when a control
    // this object is attached to loses it (to another window or control: a pop-up menu opened
    // over it takes none, as the old system's menus took none).
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    // A character typed into a control this object is attached to (printable characters and
    // Backspace, 8). The default lets the control insert it; an override that does not call
    // DefaultChar drops the keystroke.
    virtual void OnChar(unsigned ch);
    // The window is being destroyed (its children still exist).
    virtual void OnDestroy();
    // The window is gone; CFrameWnd deletes itself here.
    virtual void PostNcDestroy();

protected:
    // Lets the control process the character OnChar is handling now.
    void DefaultChar();
    // Whether typed characters of the attached control reach OnChar (on after
    // SubclassDlgItem and Create).
    void SetCharFilter(bool on) { m_filtersChars = on; }
    // For the layer's own window classes: set the widget this object created and owns.
    void SetOwnedWindow(QWidget* widget);
    // Handles the messages the window system knows for this kind of window.
    virtual LRESULT DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam);

private:
    friend class CWndLink;
    friend class CWndAccess;
    QWidget* FindChild(int id) const;

    QWidget* m_hWnd = nullptr;
    CWndLink* m_link = nullptr;
    bool m_ownsWindow = false;
    bool m_filtersChars = false;
    void* m_pendingChar = nullptr; // the key event OnChar is handling
    mutable std::map<QWidget*, std::unique_ptr<CWnd>> m_tempHandles;
    mutable std::unique_ptr<CMenu> m_menu;
    std::map<unsigned, int> m_timers; // our id -> Qt timer id
};
