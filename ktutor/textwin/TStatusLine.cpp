/*
 * Draws a row of entries and maps a key or a column back to an entry's command. Drawing and hit
 * testing both walk the entries from the left edge, adding ItemWidth each time, so they must keep
 * using the same widths.
 */
#include "textwin/TStatusLine.h"

#include "textwin/TTextDecoder.h"

#include <algorithm>

namespace textwin {

namespace {

// Cells an entry takes: its text without the tildes, and a space on either side.
int ItemWidth(const TStatusItem& item) {
    // "~F1~ Help" shows 7 cells and so takes 9.
    std::u32string shown = Utf8ToCodePoints(item.text);
    std::erase(shown, U'~');
    return DisplayWidth(shown) + 2;
}

} // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusItem> items)
    : m_bounds(bounds), m_items(std::move(items)) {}

void TStatusLine::Draw(TCanvas& screen) const {
    screen.Fill(m_bounds, U' ', TColorRole::StatusText);
    int x = m_bounds.a.x;
    for (const TStatusItem& item : m_items) {
        screen.PutMarkedText({x + 1, m_bounds.a.y}, item.text, TColorRole::StatusText,
                             TColorRole::StatusHighlight);
        x += ItemWidth(item);
    }
}

// The first matching entry wins. Entries without a key are skipped, so an event that carries
// TKey::None selects nothing.
TCommand TStatusLine::CommandForKey(const TKeyEvent& key) const {
    for (const TStatusItem& item : m_items)
        if (item.key != TKey::None && item.key == key.key)
            return item.command;
    return TCommand::None;
}

// The spaces around the text belong to the entry. The row is not checked here; that is up to the
// caller.
TCommand TStatusLine::CommandAt(int column) const {
    int x = m_bounds.a.x;
    for (const TStatusItem& item : m_items) {
        const int width = ItemWidth(item);
        if (column >= x && column < x + width)
            return item.command;
        x += width;
    }
    return TCommand::None;
}

} // namespace textwin
