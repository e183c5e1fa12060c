#pragma once

#include "textwin/TCanvas.h"
#include "textwin/TCommand.h"
#include "textwin/TEvent.h"

#include <string>
#include <vector>

namespace textwin {

// A modal box of 40 by 9 cells centred on the desktop, with a title after its kind, the text
// wrapped at word boundaries (character 13 breaks a line) and one OK button.
class TMessageBox {
public:
    enum class TKind { Warning, Error, Information };
    static constexpr TPoint kSize{40, 9};

    TMessageBox(std::string text, TKind kind);

    static const char* TitleFor(TKind kind);
    // The text as it is shown: at most four lines of at most 34 cells.
    const std::vector<std::u32string>& Lines() const { return m_lines; }

    // `desktop` is the desktop's rectangle on the screen.
    void Layout(const TRect& desktop);
    const TRect& Bounds() const { return m_bounds; }
    void Draw(TCanvas& screen) const;

    // The command that ends the box, or None while it stays open.
    TCommand HandleKey(const TKeyEvent& key) const;
    TCommand HandleMouse(TMouseAction action, TPoint screen) const;

private:
    TRect ButtonBounds() const;

    TKind m_kind;
    std::vector<std::u32string> m_lines;
    TRect m_bounds;
};

} // namespace textwin
