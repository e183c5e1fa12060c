#pragma once

// The tool commands of the main menu and toolbar: one line per tool in ToolTable.cpp binds
// a command id to the function that opens the tool. A menu item whose tool has no line yet
// stays in the menu and opens nothing.
struct CToolCommand {
    int commandId;
    void (*open)();
};

// Opens tool dialog T modally on the stack; the object lives for this one run.
template <class T> void RunToolDialog() {
    T dialog;
    dialog.DoModal();
}

// Opens the tool of commandId; false when it has none.
bool RunToolCommand(int commandId);
// Whether commandId has a tool.
bool HasToolCommand(int commandId);
