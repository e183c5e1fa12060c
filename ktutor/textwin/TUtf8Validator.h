#pragma once

#include <string>
#include <string_view>

namespace textwin {

// Tells whether a text fed to it in pieces is valid UTF-8; a sequence may be split between
// two pieces.
class TUtf8Validator {
public:
    void Feed(std::string_view piece);
    // True when everything fed so far is valid and no sequence is left unfinished.
    bool Valid() const { return m_valid && m_pending.empty(); }

private:
    bool m_valid = true;
    std::string m_pending;
};

} // namespace textwin
