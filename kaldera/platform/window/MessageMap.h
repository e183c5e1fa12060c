#pragma once

#include "WindowTypes.h"

#include <type_traits>
#include <vector>

class CCmdTarget;

// A message map binds (event, id) to member functions of a class. Each class keeps one static
// map next to its declaration and chains it to its base class's map:
//
//   class CTrigDlg : public CToolDialog {
//       ...
//       static const MessageMap s_messageMap;
//       const MessageMap* GetMessageMap() const override { return &s_messageMap; }
//       void OnPlotCheck();
//   };
//
//   const MessageMap CTrigDlg::s_messageMap{&CToolDialog::s_messageMap, {
//       OnBnClicked(IDC_TRIG_PLOT_SINE, &CTrigDlg::OnPlotCheck),
//       OnBnClicked(IDC_TRIG_PLOT_COS, &CTrigDlg::OnPlotCheck),
//       OnBnClicked(IDC_TRIG_PLOT_TAN, &CTrigDlg::OnPlotCheck),
//   }};
//
// Entries can also cover a range of ids (OnEnChange(first, last, ...)), a fixed message
// (OnMessage) or a registered one (OnRegisteredMessage, as CToolDialog's help message).
// Dispatch looks at the most derived map first, then the base maps; the first entry that
// matches is called. Menu commands, IDOK and IDCANCEL are BN_CLICKED events (code 0), as on
// the old system.
struct MessageMapEntry {
    enum class Kind { Notify, Message, RegisteredMessage };
    Kind kind = Kind::Notify;
    unsigned code = 0;                    // Notify: BN_CLICKED, EN_CHANGE, CBN_SELCHANGE
    int firstId = 0, lastId = 0;          // Notify: the control or command ids
    unsigned message = 0;                 // Message: the message number
    const unsigned* registered = nullptr; // RegisteredMessage: where its number is kept
    void (CCmdTarget::*onNotify)() = nullptr;
    void (CCmdTarget::*onNotifyId)(int id) = nullptr;
    LRESULT (CCmdTarget::*onMessage)(WPARAM, LPARAM) = nullptr;
};

struct MessageMap {
    const MessageMap* base = nullptr;
    std::vector<MessageMapEntry> entries;
};

namespace message_map_detail {
template <class T> void (CCmdTarget::*Cast(void (T::*fn)()))() {
    static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers must be members of a CCmdTarget");
    return static_cast<void (CCmdTarget::*)()>(fn);
}
template <class T> void (CCmdTarget::*CastId(void (T::*fn)(int)))(int) {
    static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers must be members of a CCmdTarget");
    return static_cast<void (CCmdTarget::*)(int)>(fn);
}
template <class T>
LRESULT (CCmdTarget::*CastMessage(LRESULT (T::*fn)(WPARAM, LPARAM)))
(WPARAM, LPARAM) {
    static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers must be members of a CCmdTarget");
    return static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(fn);
}
inline MessageMapEntry Notify(unsigned code, int first, int last) {
    MessageMapEntry e;
    e.kind = MessageMapEntry::Kind::Notify;
    e.code = code;
    e.firstId = first;
    e.lastId = last;
    return e;
}
} // namespace message_map_detail

// A notification from one control (or a range of ids) to a handler without arguments.
template <class T> MessageMapEntry OnNotify(unsigned code, int id, void (T::*fn)()) {
    auto e = message_map_detail::Notify(code, id, id);
    e.onNotify = message_map_detail::Cast(fn);
    return e;
}
template <class T>
MessageMapEntry OnNotifyRange(unsigned code, int first, int last, void (T::*fn)(int id)) {
    auto e = message_map_detail::Notify(code, first, last);
    e.onNotifyId = message_map_detail::CastId(fn);
    return e;
}

template <class T> MessageMapEntry OnEnChange(int id, void (T::*fn)()) {
    return OnNotify(EN_CHANGE, id, fn);
}
// EN_CHANGE from every id in first .. last (inclusive).
template <class T> MessageMapEntry OnEnChange(int first, int last, void (T::*fn)()) {
    auto e = message_map_detail::Notify(EN_CHANGE, first, last);
    e.onNotify = message_map_detail::Cast(fn);
    return e;
}
template <class T> MessageMapEntry OnBnClicked(int id, void (T::*fn)()) {
    return OnNotify(BN_CLICKED, id, fn);
}
template <class T> MessageMapEntry OnCbnSelChange(int id, void (T::*fn)()) {
    return OnNotify(CBN_SELCHANGE, id, fn);
}
// A menu command, IDOK or IDCANCEL. Inside a window class (where CWnd::OnCommand is in scope)
// write ::OnCommand(...).
template <class T> MessageMapEntry OnCommand(int id, void (T::*fn)()) {
    return OnNotify(BN_CLICKED, id, fn);
}
template <class T> MessageMapEntry OnCommandRange(int first, int last, void (T::*fn)(int id)) {
    return OnNotifyRange(BN_CLICKED, first, last, fn);
}

// A message with a fixed number, e.g. WM_USER + 1 (the numeric fields' notice).
template <class T> MessageMapEntry OnMessage(unsigned message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
    MessageMapEntry e;
    e.kind = MessageMapEntry::Kind::Message;
    e.message = message;
    e.onMessage = message_map_detail::CastMessage(fn);
    return e;
}
// A message whose number is only known at run time (RegisterWindowMessage), e.g. the help
// message; the entry reads *number at dispatch time and never matches while it is 0.
template <class T>
MessageMapEntry OnRegisteredMessage(const unsigned* number, LRESULT (T::*fn)(WPARAM, LPARAM)) {
    MessageMapEntry e;
    e.kind = MessageMapEntry::Kind::RegisteredMessage;
    e.registered = number;
    e.onMessage = message_map_detail::CastMessage(fn);
    return e;
}
