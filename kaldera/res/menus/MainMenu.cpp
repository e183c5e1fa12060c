// Resource 2: the main menu, its accelerator table and the toolbar's buttons.
#include "CommandIds.h"
#include "MainToolbar.h"
#include "MenuTemplate.h"

namespace {

// Supplies the main window's command tables: the menu tree, the F1 accelerator and the list of
// toolbar commands. The menu and the accelerators are built once and registered under the same
// resource id by a static object's constructor, while the toolbar list is returned on request
// through MainToolbarButtons. All three use the ids of CommandIds.h and FrameIds.h, so a toolbar
// slot issues the same command as its menu item.
MenuTemplate MainMenu() {
    // The order here is tied to the position constants in CommandIds.h. Options must stay the
    // fifth pop-up (position 4), and separators count as positions inside it: Plain Gray is 0,
    // Normal Print 6 and Exact Row Reduction 10. Inserting an item earlier shifts these and puts
    // check marks on the wrong entries.
    return MenuTemplate{
        IDR_MAINFRAME,
        {
            Popup("&File",
                  {
                      MenuItem("&About KALDERA...", ID_APP_ABOUT),
                      MenuItem("P&rint Setup...", ID_FILE_PRINT_SETUP),
                      MenuItem("E&xit", ID_APP_EXIT),
                  }),
            Popup("&Calculus",
                  {
                      MenuItem("&Chain Rule", ID_CALCULUS_CHAIN_RULE),
                      MenuItem("&Derivatives", ID_CALCULUS_DERIVATIVES),
                      MenuItem("&Polynomial Intersection", ID_CALCULUS_POLY_INTERSECTION),
                      MenuItem("&Trapezoidal Rule", ID_CALCULUS_TRAPEZOIDAL),
                      MenuItem("&Simpson Rule", ID_CALCULUS_SIMPSON),
                  }),
            Popup("&Matrix",
                  {
                      MenuItem("&Crammer's Rule", ID_MATRIX_CRAMER),
                      MenuItem("&Gaussian Elimination", ID_MATRIX_GAUSSIAN),
                      MenuItem("&Inverse of Matrix", ID_MATRIX_INVERSE),
                      MenuItem("&Matrix Operations", ID_MATRIX_OPERATIONS),
                  }),
            Popup("M&isc",
                  {
                      MenuItem("&Base Conversion", ID_MISC_BASE_CONVERSION),
                      MenuItem("&Quadratic Equation", ID_MISC_QUADRATIC),
                      MenuItem("&Trigonometry Functions", ID_MISC_TRIGONOMETRY),
                      MenuItem("&Equation of a Line", ID_MISC_LINE),
                      MenuItem("&Linear Equation Solving", ID_MISC_LINEAR_SOLVING),
                      MenuItem("&User-Defined Function", ID_MISC_USER_FUNCTION),
                      MenuSeparator(),
                      MenuItem("&Graph Setup", ID_MISC_GRAPH_SETUP),
                  }),
            Popup("&Options",
                  {
                      MenuItem("&Plain Gray", ID_OPTIONS_PLAIN_GRAY, true),
                      MenuItem("Pattern &1", ID_OPTIONS_PATTERN1),
                      MenuItem("Pattern &2", ID_OPTIONS_PATTERN1 + 1),
                      MenuItem("Pattern &3", ID_OPTIONS_PATTERN1 + 2),
                      MenuItem("Pattern &4", ID_OPTIONS_PATTERN4),
                      MenuSeparator(),
                      MenuItem("&Normal Print", ID_OPTIONS_NORMAL_PRINT, true),
                      MenuItem("&Bold Print", ID_OPTIONS_BOLD_PRINT),
                      MenuItem("&Extra Bold Print", ID_OPTIONS_EXTRA_BOLD_PRINT),
                      MenuSeparator(),
                      MenuItem("Exact &Row Reduction", ID_OPTIONS_EXACT_ROW_REDUCTION),
                  }),
            Popup("&Help",
                  {
                      MenuItem("&Index", ID_HELP_INDEX),
                      MenuItem("&Using Help", ID_HELP_USING),
                  }),
        }};
}

// F1 opens the help index; there is no Shift+F1 accelerator.
AcceleratorTable MainAccelerators() {
    // FVIRTKEY makes the key a virtual-key code; without it the value of VK_F1 (0x70) would be
    // matched as the character "p".
    return AcceleratorTable{IDR_MAINFRAME, {{VK_F1, FVIRTKEY, ID_HELP_INDEX}}};
}

struct CMainMenuResource {
    CMainMenuResource() {
        RegisterMenuTemplate(MainMenu());
        RegisterAcceleratorTable(MainAccelerators());
    }
};
// Nothing reads this object; constructing it is what performs both registrations.
const CMainMenuResource kMainMenuResource;

} // namespace

const std::array<int, kMainToolbarSlots>& MainToolbarButtons() {
    // A 0 holds no command and divides the groups; slots count from 0, so Gaussian Elimination is
    // slot 4. The array is static because callers receive a reference to it, and it is initialized
    // no later than the first call.
    static const std::array<int, kMainToolbarSlots> buttons = {
        ID_CALCULUS_CHAIN_RULE,
        ID_CALCULUS_TRAPEZOIDAL,
        ID_CALCULUS_SIMPSON,
        0,
        ID_MATRIX_GAUSSIAN,
        ID_MATRIX_INVERSE,
        ID_MATRIX_CRAMER,
        0,
        ID_MISC_QUADRATIC,
        ID_MISC_LINE,
        ID_MISC_TRIGONOMETRY,
        ID_MISC_USER_FUNCTION,
        0,
        ID_CONTEXT_HELP,
    };
    return buttons;
}
