#pragma once

#include <map>
#include <memory>
#include <string>

class QWidget;

// Menu flags.
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_UNCHECKED = 0x0000;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned MF_POPUP = 0x0010;

// A menu bar or a pop-up menu of a window (from CWnd::GetMenu). Items are addressed by
// command id (MF_BYCOMMAND, searched through the pop-ups as well) or by position.
class CMenu {
public:
    explicit CMenu(QWidget* menu);
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // The pop-up at position, or nullptr.
    CMenu* GetSubMenu(int position);
    int GetMenuItemCount() const;
    // The command id at position; -1 for a pop-up, 0 for a separator.
    int GetMenuItemID(int position) const;
    std::string GetMenuString(unsigned item, unsigned flags) const;
    // Each returns the previous state (MF_CHECKED / MF_GRAYED bits) or 0xFFFFFFFF when
    // the item does not exist.
    unsigned CheckMenuItem(unsigned item, unsigned flags);
    unsigned EnableMenuItem(unsigned item, unsigned flags);
    unsigned GetMenuState(unsigned item, unsigned flags) const;

    QWidget* GetSafeHmenu() const { return m_menu; }

private:
    QWidget* m_menu;
    std::map<int, std::unique_ptr<CMenu>> m_subMenus;
};
