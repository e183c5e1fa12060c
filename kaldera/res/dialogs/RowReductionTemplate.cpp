/*
 * Builds the parts that two matrix dialogs have in common. A caller makes its labelled lists with
 * SizeList and passes them to RowReductionTemplate, which adds the shared window settings and the
 * button row.
 */
#include "RowReductionTemplate.h"

#include "DialogResource.h"
#include "RowReductionIds.h"

#include <utility>

std::vector<DialogControl> SizeList(const std::string& label, int labelX, int labelWidth,
                                    int listId, int listX, int listWidth, int droppedHeight) {
    // The text is inset by two units within the frame: with labelX 78 and labelWidth 60 it starts
    // at 80 and is 58 wide, so both end at 138.
    return {FrameStatic("", -1, labelX, 7, labelWidth, 12, 0),
            LText(label, -1, labelX + 2, 9, labelWidth - 2, 9),
            DropDownList(listId, listX, 7, listWidth, droppedHeight)};
}

DialogTemplate RowReductionTemplate(int id, const std::string& caption,
                                    std::vector<DialogControl> topControls) {
    DialogTemplate t{id,
                     caption,
                     {0, 0, 270, 157},
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     "MS Sans Serif",
                     8,
                     0,
                     std::move(topControls)};
    // Added after the caller's controls, so the Tab key reaches the lists before the buttons.
    t.controls.push_back(OwnerDrawButton("OK", IDOK, 20, 129, 42, 16));
    t.controls.push_back(OwnerDrawButton("Result", IDC_MATRIX_RESULT, 83, 129, 42, 16));
    t.controls.push_back(OwnerDrawButton("Step", IDC_MATRIX_STEP, 145, 129, 42, 16));
    t.controls.push_back(OwnerDrawButton("Help", IDC_TOOL_HELP, 210, 129, 42, 16));
    return t;
}
