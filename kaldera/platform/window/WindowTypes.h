#pragma once

#include <cstdint>

// The numbers the program's windows, dialogs and controls speak: message parameters,
// window and control styles, command ids and notification codes. Plain C++, no window system.

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Messages a window may be sent or posted.
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned DM_SETDEFID = WM_USER + 1; // "set default button id" unless the dialog maps it
constexpr unsigned DM_GETDEFID = WM_USER + 0;
constexpr unsigned EM_SETSEL = 0x00B1;
constexpr unsigned EM_GETMODIFY = 0x00B8;
constexpr unsigned EM_SETMODIFY = 0x00B9;
constexpr unsigned BM_GETCHECK = 0x00F0;
constexpr unsigned BM_SETCHECK = 0x00F1;
constexpr unsigned CB_GETCURSEL = 0x0147;
constexpr unsigned CB_SETCURSEL = 0x014E;

// Notification codes of controls (with the control id they reach the parent's message map).
constexpr unsigned BN_CLICKED = 0;     // also menu commands and IDOK/IDCANCEL
constexpr unsigned EN_CHANGE = 0x0300; // after the text changed, by the user or the program
constexpr unsigned CBN_SELCHANGE = 1;  // the user chose another item (never for SetCurSel)

// Dialog results and standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Window styles (the high word).
constexpr std::uint32_t WS_POPUP = 0x80000000u;
constexpr std::uint32_t WS_CHILD = 0x40000000u;
constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
constexpr std::uint32_t WS_DISABLED = 0x08000000u;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
constexpr std::uint32_t WS_BORDER = 0x00800000u;
constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
constexpr std::uint32_t WS_HSCROLL = 0x00100000u;
constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000u;
constexpr std::uint32_t WS_GROUP = 0x00020000u;       // controls: first of a group
constexpr std::uint32_t WS_TABSTOP = 0x00010000u;     // controls: reached with Tab
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000u; // top-level windows only
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000u; // top-level windows only
constexpr std::uint32_t WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Dialog styles.
constexpr std::uint32_t DS_MODALFRAME = 0x0080u;
constexpr std::uint32_t DS_CENTER = 0x0800u;

// Button styles ("button" class).
constexpr std::uint32_t BS_PUSHBUTTON = 0x0u;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1u;
constexpr std::uint32_t BS_CHECKBOX = 0x2u;
constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3u;
constexpr std::uint32_t BS_RADIOBUTTON = 0x4u;
constexpr std::uint32_t BS_GROUPBOX = 0x7u;
constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9u;
constexpr std::uint32_t BS_OWNERDRAW = 0xBu; // picture buttons (CBitmapButton)
constexpr std::uint32_t BS_TYPEMASK = 0xFu;

// Edit styles ("edit" class).
constexpr std::uint32_t ES_LEFT = 0x0u;
constexpr std::uint32_t ES_CENTER = 0x1u;
constexpr std::uint32_t ES_RIGHT = 0x2u;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x80u;
constexpr std::uint32_t ES_READONLY = 0x800u;

// Static styles ("static" class).
constexpr std::uint32_t SS_LEFT = 0x0u;
constexpr std::uint32_t SS_CENTER = 0x1u;
constexpr std::uint32_t SS_RIGHT = 0x2u;
constexpr std::uint32_t SS_ICON = 0x3u;
constexpr std::uint32_t SS_BLACKRECT = 0x4u;
constexpr std::uint32_t SS_BLACKFRAME = 0x7u;
constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0xCu;
constexpr std::uint32_t SS_TYPEMASK = 0x1Fu;

// Combo box styles ("combobox" class).
constexpr std::uint32_t CBS_DROPDOWN = 0x2u;
constexpr std::uint32_t CBS_DROPDOWNLIST = 0x3u;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWMAXIMIZED = 3;

// Check states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// WM_SIZE types.
constexpr int SIZE_RESTORED = 0;
constexpr int SIZE_MINIMIZED = 1;
constexpr int SIZE_MAXIMIZED = 2;

// Mouse-key flags of mouse messages.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;

// Virtual keys: of accelerators and of the key messages a window's client area receives.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_PRIOR = 0x21; // Page Up
constexpr int VK_NEXT = 0x22;  // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_ADD = 0x6B;      // keypad +
constexpr int VK_SUBTRACT = 0x6D; // keypad -
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_OEM_PLUS = 0xBB;  // the + / = key
constexpr int VK_OEM_MINUS = 0xBD; // the - key

// One notch of the mouse wheel in the delta of a wheel message.
constexpr int WHEEL_DELTA = 120;

// Roles of a window's client object for a screen reader (CWnd::SetClientAccessibility).
constexpr int ROLE_SYSTEM_CHART = 0x11;
