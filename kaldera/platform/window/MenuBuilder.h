#pragma once

#include "MenuTemplate.h"

#include <functional>

class QMenuBar;
class QMenu;
class QWidget;
class QAction;

// Builds Qt menus from menu templates. Every item's action carries its command id; choosing
// it calls onCommand(id) (check marks stay as the program sets them), except while parent is
// disabled (a modal dialog of it is open); highlighting it calls onHighlight(id) when given.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent,
                       std::function<void(int id)> onCommand,
                       std::function<void(int id)> onHighlight = {});

// The command id of an action built above (0 for separators and pop-ups).
int ActionCommandId(const QAction* action);

// Makes the keys of table shortcuts of window (while it is active); each calls onCommand(id).
void AddAccelerators(const AcceleratorTable& table, QWidget* window,
                     std::function<void(int id)> onCommand);
