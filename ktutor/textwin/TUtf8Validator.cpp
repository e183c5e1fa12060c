/*
 * Judges a stream of byte pieces as strict UTF-8 without joining them: Feed carries just the start
 * of a sequence cut by a piece's end over to the next call, and the first invalid sequence settles
 * the answer for good.
 */
#include "textwin/TUtf8Validator.h"

#include "textwin/TTextDecoder.h"

#include <cstdint>
#include <cstring>

namespace textwin {

void TUtf8Validator::Feed(std::string_view piece) {
    if (!m_valid)
        return;
    std::size_t start = 0;
    // First finish a sequence that the previous piece cut.
    while (!m_pending.empty() && start < piece.size()) {
        // Growing it byte by byte stops exactly at the sequence's end: with E2 82 held back, AC
        // gives Ok and later bytes stay for the main loop.
        m_pending += piece[start++];
        std::size_t pos = 0;
        char32_t ch = 0;
        const TUtf8Step step = DecodeUtf8(m_pending, pos, ch);
        if (step == TUtf8Step::Invalid) {
            m_valid = false;
            return;
        }
        if (step == TUtf8Step::Ok)
            m_pending.clear();
    }
    const std::string_view text = piece.substr(start);
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of ASCII, the common case, eight bytes at a time.
        while (pos + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + pos, 8);
            // A byte of 0x80 or more has its top bit set, whatever the byte order.
            if (word & 0x8080808080808080ull)
                break;
            pos += 8;
        }
        if (pos >= text.size())
            break;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t ch = 0;
        const TUtf8Step step = DecodeUtf8(text, pos, ch);
        if (step == TUtf8Step::Invalid) {
            m_valid = false;
            return;
        }
        if (step == TUtf8Step::Truncated) {
            m_pending.assign(text.substr(pos));
            return;
        }
    }
}

} // namespace textwin
