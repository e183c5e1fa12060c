// Menu 123: the plot window's menu bar.
#include "MenuTemplate.h"

namespace {

struct CPlotMenuResource {
    CPlotMenuResource() {
        RegisterMenuTemplate(MenuTemplate{
            123,
            {
                Popup("&File", {MenuItem("&Print", 32790), MenuItem("Print &Setup", 57606),
                                MenuSeparator(), MenuItem("&Exit", 1)}),
                Popup("&Graph", {MenuItem("&Setup", 32789)}),
                Popup("&PrintSize",
                      {MenuItem("&100%", 30000), MenuItem("&80%", 30001), MenuItem("&60%", 30002),
                       MenuItem("&50%", 30003), MenuItem("&30%", 30004)}),
            }});
    }
};

const CPlotMenuResource kPlotMenu;

} // namespace
