#pragma once

// The tool commands of the main menu and toolbar. Each tool's dialog file registers its own
// row beside the dialog it opens,
//   const CToolRow kQuadraticRow{ID_MISC_QUADRATIC, &RunToolDialog<CQuadraticDlg>};
// and its library joins the program through kaldera_add_tool_dialog (cmake/Targets.cmake), so
// the application names no tool. A menu item whose tool has no row stays in the menu and
// opens nothing.
struct CToolCommand {
    int commandId;
    void (*open)();
};

// Opens tool dialog T modally on the stack; the object lives for this one run.
template <class T> void RunToolDialog() {
    T dialog;
    dialog.DoModal();
}

// One row of the table: a constant at namespace scope registers it as the program starts.
class CToolRow {
public:
    CToolRow(int commandId, void (*open)());
};

// Opens the tool of commandId; false when it has none.
bool RunToolCommand(int commandId);
// Whether commandId has a tool.
bool HasToolCommand(int commandId);
