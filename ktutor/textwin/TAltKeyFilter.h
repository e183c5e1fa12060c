#pragma once

#include "textwin/TEvent.h"

#include <optional>

namespace textwin {

// Turns the two ways terminals send Alt+letter into one key: Escape followed by the letter
// (meta sends escape), and the letter with its eighth bit set (8-bit meta).
class TAltKeyFilter {
public:
    // Returns the key to deliver, or nothing while the key may still become part of a
    // combination. An Escape is held until the next key tells what it was.
    std::optional<TKeyEvent> Filter(const TKeyEvent& key);
    // Delivers a held Escape when no key followed it in time.
    std::optional<TKeyEvent> Timeout();
    bool Holding() const { return m_escapeHeld; }

private:
    bool m_escapeHeld = false;
};

} // namespace textwin
