#pragma once

#include "WindowTypes.h"

#include <string>
#include <vector>

// Menus and accelerator tables as plain data, written like resource scripts, with the ids
// named in the menu's ids header (as the plot window's menu, res/menus/PlotMenu.cpp):
//
//   RegisterMenuTemplate(MenuTemplate{IDR_PLOT_MENU, {
//       Popup("&File", {MenuItem("&Print", ID_PLOT_PRINT), MenuSeparator(),
//                       MenuItem("&Exit", ID_PLOT_EXIT)}),
//       Popup("&Graph", {MenuItem("&Setup", ID_GRAPH_SETUP)}),
//   }});
//   RegisterAcceleratorTable(
//       AcceleratorTable{IDR_PLOT_MENU, {{'C', FVIRTKEY | FCONTROL, ID_PLOT_COPY_PICTURE}}});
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

// Accelerator flags (the virtual keys are in WindowTypes.h).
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
