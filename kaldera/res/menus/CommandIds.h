#pragma once

#include "FrameIds.h" // the standard commands: About, Print Setup, Exit, the Help items

// Command ids of the program's own main-menu commands.
enum CommandId : int {
    ID_CALCULUS_CHAIN_RULE = 32768,
    ID_CALCULUS_DERIVATIVES = 32769,
    ID_CALCULUS_POLY_INTERSECTION = 32770,
    ID_CALCULUS_TRAPEZOIDAL = 32771,
    ID_CALCULUS_SIMPSON = 32772,
    ID_MATRIX_CRAMER = 32775,
    ID_MATRIX_GAUSSIAN = 32776,
    ID_MATRIX_INVERSE = 32777,
    ID_MATRIX_OPERATIONS = 32778,
    ID_MISC_TRIGONOMETRY = 32781,
    ID_MISC_BASE_CONVERSION = 32782,
    ID_MISC_QUADRATIC = 32783,
    ID_MISC_LINE = 32784,
    ID_MISC_LINEAR_SOLVING = 32785,
    ID_MISC_USER_FUNCTION = 32786,
    ID_MISC_GRAPH_SETUP = 32787,
    ID_OPTIONS_PLAIN_GRAY = 32791, // 32792 - 32795: Pattern 1 - 4
    ID_OPTIONS_PATTERN1 = 32792,
    ID_OPTIONS_PATTERN4 = 32795,
    ID_OPTIONS_NORMAL_PRINT = 32796,
    ID_OPTIONS_BOLD_PRINT = 32797,
    ID_OPTIONS_EXTRA_BOLD_PRINT = 32798,
    ID_OPTIONS_EXACT_ROW_REDUCTION = 32799,
};

// Resource id of the main menu, its accelerators and the frame title.
constexpr unsigned IDR_MAINFRAME = 2;

// Position of the Options pop-up in the main menu; its check marks are set by position.
constexpr int kOptionsMenuPosition = 4;
// Positions inside the Options pop-up.
constexpr int kPlainGrayPosition = 0;          // 1 - 4: the patterns
constexpr int kNormalPrintPosition = 6;        // 7 bold, 8 extra bold
constexpr int kExactRowReductionPosition = 10; // after the separator at 9
