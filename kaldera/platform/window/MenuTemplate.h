#pragma once

#include <string>
#include <vector>

// Menus and accelerator tables as plain data, written like resource scripts:
//
//   const MenuTemplate kPlotMenu{123, {
//       Popup("&File", {MenuItem("&Print", 32790), MenuItem("Print &Setup", 57606),
//                       MenuSeparator(), MenuItem("&Exit", 1)}),
//       Popup("&PrintSize", {MenuItem("&100%", 30000), MenuItem("&80%", 30001, true)}),
//   }};
//   RegisterMenuTemplate(kPlotMenu);
//
// Texts keep their '&' mnemonics; a '\t' separates the shortcut text shown on the right.
struct MenuItemTemplate {
    std::string text;
    int id = 0;
    bool separator = false;
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItemTemplate> popup; // non-empty: a pop-up menu
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items;
};

MenuItemTemplate MenuItem(std::string text, int id, bool checked = false);
MenuItemTemplate MenuSeparator();
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> items);

void RegisterMenuTemplate(const MenuTemplate& menu);
const MenuTemplate* FindMenuTemplate(int id);

// Virtual keys and accelerator flags.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr unsigned FVIRTKEY = 0x01;
constexpr unsigned FSHIFT = 0x04;
constexpr unsigned FCONTROL = 0x08;
constexpr unsigned FALT = 0x10;

struct Accelerator {
    int key = 0; // VK_* (FVIRTKEY) or a character
    unsigned flags = FVIRTKEY;
    int command = 0;
};

struct AcceleratorTable {
    int id = 0;
    std::vector<Accelerator> entries;
};

void RegisterAcceleratorTable(const AcceleratorTable& table);
const AcceleratorTable* FindAcceleratorTable(int id);
