#include "textwin/TTerminal.h"

#include "textwin/TTextDecoder.h"

#include <algorithm>

namespace textwin {

// The listeners hold a bare pointer to this terminal, so it must stay at its address for as long
// as either bar can report a value.
TTerminal::TTerminal(TScrollBar* horizontal, TScrollBar* vertical, std::size_t bufferSize)
    : m_buffer(bufferSize), m_horizontal(horizontal), m_vertical(vertical) {
    if (m_horizontal)
        m_horizontal->SetOnChange([this](int value) { m_delta.x = value; });
    if (m_vertical)
        m_vertical->SetOnChange([this](int value) { m_delta.y = value; });
}

std::size_t TTerminal::Write(std::string_view text) {
    const std::size_t stored = m_buffer.Write(text);
    // New text can widen a line and dropped lines can take the widest one away, so the cached
    // width is void either way.
    m_widthKnown = false;
    // Bring the newest line into view; the widest line is only measured when asked for.
    const int lines = static_cast<int>(m_buffer.LineCount());
    const int newest = std::max(0, lines - Bounds().Height());
    // Set directly as well as through the bar, because the bar may be null and reports nothing
    // when its value stays the same. With 100 lines in 15 rows the top line becomes 85.
    m_delta.y = newest;
    if (m_vertical)
        m_vertical->SetParams(newest, 0, newest, Bounds().Height() - 1, 1);
    return stored;
}

void TTerminal::SetEncoding(TTextEncoding encoding) {
    m_encoding = encoding;
    // The same bytes may take a different number of cells: a two-byte UTF-8 letter is one cell,
    // but two when each byte is a character.
    m_widthKnown = false;
    UpdateScrollBars();
}

namespace {

// Cells a line takes; plain printable ASCII, the common case, needs no decoding. (The test
// looks at every byte without stopping early, which the compiler does many bytes at a time.)
int LineWidth(std::string_view line, TTextEncoding encoding) {
    unsigned char outside = 0; // set for a byte outside 0x20 .. 0x7E
    for (char ch : line)
        outside |= static_cast<unsigned char>(static_cast<unsigned char>(ch) - 0x20) >= 0x5F;
    return outside == 0 ? static_cast<int>(line.size())
                        : DisplayWidth(DecodeDisplayLine(line, encoding));
}

} // namespace

int TTerminal::WidestLine() {
    if (!m_widthKnown) {
        m_widestLine = 0;
        for (std::size_t i = 0; i < m_buffer.LineCount(); ++i)
            m_widestLine = std::max(m_widestLine, LineWidth(m_buffer.Line(i), m_encoding));
        m_widthKnown = true;
    }
    return m_widestLine;
}

TPoint TTerminal::Limit() {
    return {WidestLine(), static_cast<int>(m_buffer.LineCount())};
}

void TTerminal::UpdateScrollBars() {
    const TPoint limit = Limit();
    const TPoint size = Bounds().Size();
    const int maxX = std::max(0, limit.x - size.x);
    const int maxY = std::max(0, limit.y - size.y);
    // Clamped before the bars are told, so the position is right without bars too, and a listener
    // called from SetParams only writes the same value back.
    m_delta = {std::clamp(m_delta.x, 0, maxX), std::clamp(m_delta.y, 0, maxY)};
    // A page is one cell less than the view, which keeps one column or line of the old page
    // visible.
    if (m_horizontal)
        m_horizontal->SetParams(m_delta.x, 0, maxX, std::max(1, size.x - 1), 1);
    if (m_vertical)
        m_vertical->SetParams(m_delta.y, 0, maxY, std::max(1, size.y - 1), 1);
}

void TTerminal::ScrollTo(int x, int y) {
    m_delta = {x, y};
    UpdateScrollBars();
}

void TTerminal::OwnerResized(TPoint size) {
    SetBounds({1, 1, size.x - 1, size.y - 1});
}

void TTerminal::BoundsChanged() {
    UpdateScrollBars();
}

void TTerminal::Draw(TCanvas& canvas) const {
    const TPoint size = Bounds().Size();
    canvas.Fill({0, 0, size.x, size.y}, U' ', TColorRole::TerminalText);
    for (int row = 0; row < size.y; ++row) {
        const auto line = static_cast<std::size_t>(m_delta.y + row);
        if (line >= m_buffer.LineCount())
            break;
        const std::u32string chars = DecodeDisplayLine(m_buffer.Line(line), m_encoding);
        int column = 0;
        for (char32_t ch : chars) {
            const int width = CharWidth(ch);
            // Negative for characters scrolled off to the left. A wide character at x = -1 still
            // covers cell 0, hence the blank there.
            const int x = column - m_delta.x;
            if (x >= size.x)
                break;
            if (x >= 0)
                canvas.Put({x, row}, ch, TColorRole::TerminalText);
            else if (x + width > 0)
                canvas.Put({0, row}, U' ',
                           TColorRole::TerminalText); // right half of a cut wide character
            column += width;
        }
    }
}

bool TTerminal::HandleMouse(TMouseAction action, TPoint) {
    if (action == TMouseAction::WheelUp || action == TMouseAction::WheelDown) {
        // The bar does the stepping and its listener moves m_delta.y; without a vertical bar the
        // wheel does nothing.
        if (m_vertical)
            m_vertical->HandleMouse(action, {});
        return false;
    }
    return false;
}

} // namespace textwin
