/*
 * Builds menu items as plain data and keeps menus and accelerator tables in two maps by id. Items
 * nest through Popup, and a finished menu is copied into its map, where lookups find it.
 */
#include "MenuTemplate.h"

#include <map>
#include <utility>

namespace {

std::map<int, MenuTemplate>& Menus() {
    static std::map<int, MenuTemplate> menus;
    return menus;
}

// Kept apart from the menus, so a menu and its accelerator table can use the same id without
// replacing each other.
std::map<int, AcceleratorTable>& Accelerators() {
    static std::map<int, AcceleratorTable> tables;
    return tables;
}

} // namespace

MenuItemTemplate MenuItem(std::string text, int id, bool checked) {
    MenuItemTemplate item;
    item.text = std::move(text);
    item.id = id;
    item.checked = checked;
    return item;
}

MenuItemTemplate MenuSeparator() {
    MenuItemTemplate item;
    item.separator = true;
    return item;
}

MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> items) {
    MenuItemTemplate item;
    item.text = std::move(text);
    item.popup = std::move(items);
    return item;
}

void RegisterMenuTemplate(const MenuTemplate& menu) {
    Menus()[menu.id] = menu;
}

// Null for an unknown id; the pointer refers to the stored entry, not to a copy.
const MenuTemplate* FindMenuTemplate(int id) {
    const auto it = Menus().find(id);
    return it == Menus().end() ? nullptr : &it->second;
}

void RegisterAcceleratorTable(const AcceleratorTable& table) {
    Accelerators()[table.id] = table;
}

const AcceleratorTable* FindAcceleratorTable(int id) {
    const auto it = Accelerators().find(id);
    return it == Accelerators().end() ? nullptr : &it->second;
}
