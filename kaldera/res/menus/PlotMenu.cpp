// Menu 123: the plot window's menu bar, and its keys.
#include "FrameIds.h"
#include "MenuTemplate.h"
#include "PlotMenuIds.h"

namespace {

// The constructor does all the work: it registers the menu and the key table, so creating one
// object of this type is enough and the object itself holds nothing.
struct CPlotMenuResource {
    CPlotMenuResource() {
        // The PrintSize ids follow the order of the items: 50% is the fourth, so it is
        // ID_PRINT_SIZE_FIRST + 3, or 30003. Moving an item without its offset changes what the
        // command number stands for.
        RegisterMenuTemplate(
            MenuTemplate{IDR_PLOT_MENU,
                         {
                             Popup("&File", {MenuItem("&Print", ID_PLOT_PRINT),
                                             MenuItem("Print &Setup", ID_FILE_PRINT_SETUP),
                                             MenuItem("Sa&ve Picture...", ID_PLOT_SAVE_PICTURE),
                                             MenuSeparator(), MenuItem("&Exit", ID_PLOT_EXIT)}),
                             Popup("&Graph", {MenuItem("&Setup", ID_GRAPH_SETUP), MenuSeparator(),
                                              MenuItem("&Fine Plot", ID_GRAPH_FINE_PLOT)}),
                             Popup("&PrintSize", {MenuItem("&100%", ID_PRINT_SIZE_FIRST),
                                                  MenuItem("&80%", ID_PRINT_SIZE_FIRST + 1),
                                                  MenuItem("&60%", ID_PRINT_SIZE_FIRST + 2),
                                                  MenuItem("&50%", ID_PRINT_SIZE_FIRST + 3),
                                                  MenuItem("&30%", ID_PRINT_SIZE_FIRST + 4)}),
                         }});
        // Registered under the same id as the menu. Copying the picture has no item in the menu
        // above, so within these two tables Ctrl+C alone leads to it.
        RegisterAcceleratorTable(
            AcceleratorTable{IDR_PLOT_MENU, {{'C', FVIRTKEY | FCONTROL, ID_PLOT_COPY_PICTURE}}});
    }
};

// Never read by name: its construction during static initialization does the registering, and
// without it neither table would exist under IDR_PLOT_MENU.
const CPlotMenuResource kPlotMenu;

} // namespace
