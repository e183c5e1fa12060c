/*
 * Finds the tool bound to a menu command and opens it. Both public functions search the one table
 * through FindTool, and RunToolCommand then calls the stored function pointer, which for a
 * RunToolDialog entry returns when its modal dialog has closed.
 */
#include "ToolTable.h"

#include "CBaseConvDlg.h"
#include "CChainRuleDlg.h"
#include "CDerivativeDlg.h"
#include "CGraphSetupDlg.h"
#include "CIntegralDlg.h"
#include "CPolyIntersectDlg.h"
#include "CQuadraticDlg.h"
#include "CTrigDlg.h"
#include "CUserFuncDlg.h"
#include "CommandIds.h"

namespace {

// One line per tool: the command and how it opens.
constexpr CToolCommand kToolCommands[] = {
    {ID_MISC_BASE_CONVERSION, &RunToolDialog<CBaseConvDlg>},
    {ID_CALCULUS_CHAIN_RULE, &RunToolDialog<CChainRuleDlg>},
    {ID_CALCULUS_DERIVATIVES, &RunToolDialog<CDerivativeDlg>},
    {ID_CALCULUS_POLY_INTERSECTION, &RunToolDialog<CPolyIntersectDlg>},
    {ID_CALCULUS_TRAPEZOIDAL, &RunToolDialog<CTrapezoidDlg>},
    {ID_CALCULUS_SIMPSON, &RunToolDialog<CSimpsonDlg>},
    {ID_MISC_QUADRATIC, &RunToolDialog<CQuadraticDlg>},
    {ID_MISC_TRIGONOMETRY, &RunToolDialog<CTrigDlg>},
    {ID_MISC_USER_FUNCTION, &RunToolDialog<CUserFuncDlg>},
    {ID_MISC_GRAPH_SETUP, &OpenGraphSetup},
};

const CToolCommand* FindTool(int commandId) {
    // The first match wins, so a second line for the same id would stay unreached. The returned
    // pointer refers to the static table and stays valid for the whole run.
    for (const CToolCommand& tool : kToolCommands) {
        if (tool.commandId == commandId) {
            return &tool;
        }
    }
    return nullptr;
}

} // namespace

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
