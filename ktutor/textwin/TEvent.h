#pragma once

#include "textwin/TPoint.h"

namespace textwin {

enum class TKey {
    None,
    Char, // a printable character, in TKeyEvent::ch
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    CtrlPageUp,
    CtrlPageDown,
    CtrlLeft,
    CtrlRight,
    Enter,
    Escape,
    Tab,
    F5,
    AltX,
};

struct TKeyEvent {
    TKey key = TKey::None;
    char32_t ch = 0;
};

enum class TMouseAction { Press, Drag, Release, WheelUp, WheelDown };

// Mouse events are about the left button; `where` is in screen cells.
struct TMouseEvent {
    TMouseAction action = TMouseAction::Press;
    TPoint where;
};

struct TEvent {
    enum class Type {
        Key,
        Mouse,
        Resize,    // the screen has a new size, in `size`
        Terminate, // a signal asks the program to end, number in `signal`
    };
    Type type = Type::Key;
    TKeyEvent key;
    TMouseEvent mouse;
    TPoint size;
    int signal = 0;

    static TEvent Key(TKey k, char32_t ch = 0) { return TEvent{Type::Key, {k, ch}, {}, {}, 0}; }
    static TEvent Mouse(TMouseAction action, TPoint where) {
        return TEvent{Type::Mouse, {}, {action, where}, {}, 0};
    }
    static TEvent Resize(TPoint newSize) { return TEvent{Type::Resize, {}, {}, newSize, 0}; }
    static TEvent Terminate(int sig) { return TEvent{Type::Terminate, {}, {}, {}, sig}; }
};

} // namespace textwin
