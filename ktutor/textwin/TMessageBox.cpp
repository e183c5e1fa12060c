/*
 * Shows a framed message with an OK button in the middle of the desktop and turns input into a
 * command. The constructor wraps the text once; Layout sets m_bounds, which drawing and mouse hits
 * both use, so it must run before them and again after a resize. The box has no loop of its own:
 * the handlers return None until the user dismisses it, and the caller keeps sending events until
 * then.
 */
#include "textwin/TMessageBox.h"

#include "textwin/TTextDecoder.h"

namespace textwin {

namespace {

// Three columns stay free on each side, the frame and two blanks; Draw starts the text at column 3
// to match.
constexpr int kTextWidth = TMessageBox::kSize.x - 6;
constexpr std::size_t kTextLines = 4;

std::vector<std::u32string> WrapText(std::u32string_view text) {
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t pos = 0;
    // Ends the current line without its trailing spaces. An empty line is kept, so "a\n\nb" gives
    // three lines.
    const auto flush = [&] {
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        lines.push_back(line);
        line.clear();
    };
    while (pos < text.size()) {
        const char32_t ch = text[pos];
        if (ch == U'\r' || ch == U'\n') {
            flush();
            ++pos;
            continue;
        }
        if (ch == U' ') {
            // Spaces at the start of a line are dropped, while runs between words are kept.
            if (!line.empty())
                line += ch;
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\r' && text[end] != U'\n')
            ++end;
        std::u32string word(text.substr(pos, end - pos));
        if (!line.empty() && DisplayWidth(line) + DisplayWidth(word) > kTextWidth)
            flush();
        // A word longer than a line is broken where the line ends.
        while (DisplayWidth(word) > kTextWidth) {
            // Nothing is lost by assigning: a word this long does not fit beside other text, so
            // the flush above has already emptied the line.
            line = word.substr(0, static_cast<std::size_t>(kTextWidth));
            word.erase(0, static_cast<std::size_t>(kTextWidth));
            flush();
        }
        line += word;
        pos = end;
    }
    if (!line.empty())
        flush();
    // Text beyond the fourth line is cut off, which keeps the message within rows 2 to 5 of the
    // box.
    if (lines.size() > kTextLines)
        lines.resize(kTextLines);
    return lines;
}

} // namespace

TMessageBox::TMessageBox(std::string text, TKind kind)
    : m_kind(kind), m_lines(WrapText(Utf8ToCodePoints(text))) {}

const char* TMessageBox::TitleFor(TKind kind) {
    switch (kind) {
    case TKind::Warning:
        return "Warning";
    case TKind::Error:
        return "Error";
    case TKind::Information:
        return "Information";
    }
    return "";
}

void TMessageBox::Layout(const TRect& desktop) {
    // An odd remainder puts the extra column on the right: 25 spare columns split into 12 and 13.
    // If the desktop is smaller than the box, the canvas clips what falls off the screen.
    const TPoint origin{desktop.a.x + (desktop.Width() - kSize.x) / 2,
                        desktop.a.y + (desktop.Height() - kSize.y) / 2};
    m_bounds = TRect::FromSize(origin, kSize);
}

TRect TMessageBox::ButtonBounds() const {
    // A button of 10 by 1 cells, centred on the third row from the bottom.
    return TRect::FromSize(m_bounds.a + TPoint{(kSize.x - 10) / 2, kSize.y - 3}, {10, 1});
}

void TMessageBox::Draw(TCanvas& screen) const {
    // The shadow is an L: two columns on the right starting one row down, then one row below
    // starting two columns in.
    screen.Shade({m_bounds.b.x, m_bounds.a.y + 1, m_bounds.b.x + 2, m_bounds.b.y + 1});
    screen.Shade({m_bounds.a.x + 2, m_bounds.b.y, m_bounds.b.x, m_bounds.b.y + 1});
    TCanvas box = screen.Sub(m_bounds);
    const int w = kSize.x;
    const int h = kSize.y;
    box.Fill({0, 0, w, h}, U' ', TColorRole::DialogText);
    for (int x = 1; x < w - 1; ++x) {
        box.Put({x, 0}, U'\u2550', TColorRole::DialogFrame);
        box.Put({x, h - 1}, U'\u2550', TColorRole::DialogFrame);
    }
    for (int y = 1; y < h - 1; ++y) {
        box.Put({0, y}, U'\u2551', TColorRole::DialogFrame);
        box.Put({w - 1, y}, U'\u2551', TColorRole::DialogFrame);
    }
    box.Put({0, 0}, U'\u2554', TColorRole::DialogFrame);
    box.Put({w - 1, 0}, U'\u2557', TColorRole::DialogFrame);
    box.Put({0, h - 1}, U'\u255A', TColorRole::DialogFrame);
    box.Put({w - 1, h - 1}, U'\u255D', TColorRole::DialogFrame);
    box.PutText({2, 0}, "[", TColorRole::DialogFrame);
    box.Put({3, 0}, U'\u25A0', TColorRole::DialogFrame);
    box.PutText({4, 0}, "]", TColorRole::DialogFrame);
    const std::string title = std::string(" ") + TitleFor(m_kind) + " ";
    // The byte count serves as the width because the titles are plain ASCII; " Error " takes 7
    // cells.
    box.PutText({(w - static_cast<int>(title.size())) / 2, 0}, title, TColorRole::DialogFrame);

    int y = 2;
    for (const std::u32string& line : m_lines) {
        int x = 3;
        for (char32_t ch : line) {
            box.Put({x, y}, ch, TColorRole::DialogText);
            x += CharWidth(ch);
        }
        ++y;
    }

    // ButtonBounds is in screen coordinates for mouse hits; subtracting the box's corner makes it
    // local for drawing.
    const TRect button = ButtonBounds().Moved(TPoint{} - m_bounds.a);
    box.Fill(button, U' ', TColorRole::ButtonDefault);
    // The two letters start at column 4 of the 10, leaving four blanks on either side.
    box.PutMarkedText({button.a.x + 4, button.a.y}, "O~K~", TColorRole::ButtonDefault,
                      TColorRole::ButtonShortcut);
    // Half blocks make the shadow half a row high: a lower half beside the button, and upper
    // halves beneath it, shifted one column right.
    box.Put({button.b.x, button.a.y}, U'\u2584', TColorRole::ButtonShadow);
    for (int x = button.a.x + 1; x <= button.b.x; ++x)
        box.Put({x, button.b.y}, U'\u2580', TColorRole::ButtonShadow);
}

TCommand TMessageBox::HandleKey(const TKeyEvent& key) const {
    switch (key.key) {
    case TKey::Enter:
    case TKey::Escape:
        return TCommand::Ok;
    case TKey::AltX:
        return TCommand::Quit;
    case TKey::Char:
        if (key.ch == U' ' || key.ch == U'k' || key.ch == U'K')
            return TCommand::Ok;
        return TCommand::None;
    default:
        return TCommand::None;
    }
}

TCommand TMessageBox::HandleMouse(TMouseAction action, TPoint screen) const {
    if (action != TMouseAction::Press)
        return TCommand::None;
    const TPoint local = screen - m_bounds.a;
    // Columns 2 to 4 of the top row hold the close icon that Draw puts there, so the two places
    // must change together.
    if (ButtonBounds().Contains(screen) || (local.y == 0 && local.x >= 2 && local.x <= 4))
        return TCommand::Ok;
    return TCommand::None;
}

} // namespace textwin
