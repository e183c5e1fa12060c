/*
 * Both scroll bars are made first, because the terminal view takes their pointers when it is
 * built. The window takes the view, and `interior` gives the caller a pointer to it.
 */
#include "TTutorWindow.h"

#include "TutorialLoader.h"

#include <memory>

namespace ktutor {

TTutorWindow::TTutorWindow(const textwin::TRect& bounds, const std::string& title, int number,
                           textwin::TTerminal*& interior, std::uint16_t bufSize)
    : TWindow(bounds, title, number) {
    using textwin::TScrollBar;
    TScrollBar* horizontal = StandardScrollBar(TScrollBar::TOrientation::Horizontal);
    TScrollBar* vertical = StandardScrollBar(TScrollBar::TOrientation::Vertical);
    interior = Insert(
        std::make_unique<textwin::TTerminal>(horizontal, vertical, TerminalBufferFor(bufSize)));
}

} // namespace ktutor
