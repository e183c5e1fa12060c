#pragma once

#include "textwin/TCanvas.h"
#include "textwin/TStatusItem.h"

#include <vector>

namespace textwin {

// The bottom row: entries shown left to right, each binding a key to a command.
class TStatusLine {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusItem> items);

    const TRect& Bounds() const { return m_bounds; }
    void SetBounds(const TRect& bounds) { m_bounds = bounds; }
    const std::vector<TStatusItem>& Items() const { return m_items; }

    void Draw(TCanvas& screen) const;
    TCommand CommandForKey(const TKeyEvent& key) const;
    // The command of the entry at column x of the screen, if any.
    TCommand CommandAt(int x) const;

private:
    TRect m_bounds;
    std::vector<TStatusItem> m_items;
};

} // namespace textwin
