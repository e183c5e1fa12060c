#include "ToolTable.h"

#include <vector>

namespace {

// Made on first use, so that rows registered while the program starts find it whatever the
// order in which the files' constants are made.
std::vector<CToolCommand>& ToolCommands() {
    static std::vector<CToolCommand> commands;
    return commands;
}

const CToolCommand* FindTool(int commandId) {
    for (const CToolCommand& tool : ToolCommands()) {
        if (tool.commandId == commandId) {
            return &tool;
        }
    }
    return nullptr;
}

} // namespace

CToolRow::CToolRow(int commandId, void (*open)()) {
    ToolCommands().push_back({commandId, open});
}

bool RunToolCommand(int commandId) {
    const CToolCommand* tool = FindTool(commandId);
    if (!tool) {
        return false;
    }
    tool->open();
    return true;
}

bool HasToolCommand(int commandId) {
    return FindTool(commandId) != nullptr;
}
