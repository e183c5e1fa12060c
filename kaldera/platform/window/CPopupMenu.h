#pragma once

#include "CMenu.h"
#include "GdiTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;
class QMenu;

constexpr unsigned MF_STRING = 0x0000;
constexpr int ID_EDIT_COPY = 0xE122;

// A pop-up menu shown at a point (CreatePopupMenu, AppendMenu, TrackPopupMenu with
// TPM_RETURNCMD): it returns the command the user chose instead of sending it.
class CPopupMenu {
public:
    CPopupMenu();
    // A menu that starts with an edit control's own items (Undo, Cut, Copy, Paste, Delete,
    // Select All); they act on that control when chosen.
    explicit CPopupMenu(CWnd* editControl);
    ~CPopupMenu();
    CPopupMenu(const CPopupMenu&) = delete;
    CPopupMenu& operator=(const CPopupMenu&) = delete;

    // MF_STRING with a command id and caption (with MF_CHECKED: shown checked; with
    // MF_GRAYED: not to be chosen), or MF_SEPARATOR.
    void AppendMenu(unsigned flags, int id = 0, std::string_view caption = {});
    // Shows the menu at a screen point until the user chooses or dismisses it; the chosen
    // item's command id, 0 when none (or when an edit control's own item ran).
    int TrackPopupMenu(CPoint screenPoint);

private:
    std::unique_ptr<QMenu> m_menu;
};

// For tests: instead of showing a pop-up menu, the hook receives the captions of its items
// (separators left out) and returns the caption to choose, empty for none.
using PopupMenuHook = std::function<std::string(const std::vector<std::string>& captions)>;
void SetPopupMenuHook(PopupMenuHook hook);
