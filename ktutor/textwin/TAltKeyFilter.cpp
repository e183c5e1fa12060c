#include "textwin/TAltKeyFilter.h"

namespace textwin {

namespace {

bool IsX(const TKeyEvent& key) {
    return key.key == TKey::Char && (key.ch == U'x' || key.ch == U'X');
}

// 'x' and 'X' with the eighth bit set, as 8-bit meta sends them.
bool IsMetaX(const TKeyEvent& key) {
    return key.key == TKey::Char && (key.ch == 0xF8 || key.ch == 0xD8);
}

} // namespace

std::optional<TKeyEvent> TAltKeyFilter::Filter(const TKeyEvent& key) {
    if (m_escapeHeld) {
        m_escapeHeld = false;
        if (IsX(key))
            return TKeyEvent{TKey::AltX, 0};
        if (key.key == TKey::Escape)
            return TKeyEvent{TKey::Escape, 0}; // two Escapes: the first one stands alone
        return key; // the held Escape is dropped: it was the start of an unknown sequence
    }
    if (key.key == TKey::Escape) {
        m_escapeHeld = true;
        return std::nullopt;
    }
    if (IsMetaX(key))
        return TKeyEvent{TKey::AltX, 0};
    return key;
}

std::optional<TKeyEvent> TAltKeyFilter::Timeout() {
    if (!m_escapeHeld)
        return std::nullopt;
    m_escapeHeld = false;
    return TKeyEvent{TKey::Escape, 0};
}

} // namespace textwin
