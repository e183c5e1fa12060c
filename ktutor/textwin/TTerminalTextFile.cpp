/*
 * Gathers text until a line feed or a flush, then passes it to the terminal.
 */
#include "textwin/TTerminalTextFile.h"

namespace textwin {

void TTerminalTextFile::Write(std::string_view text) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        m_pending.append(text.substr(0, end + 1));
        Flush();
        text.remove_prefix(end + 1);
    }
    m_pending.append(text);
}

// Line feeds inside the text do not split it here: everything goes out in one write.
void TTerminalTextFile::WriteLine(std::string_view text) {
    m_pending.append(text);
    m_pending += '\n';
    Flush();
}

void TTerminalTextFile::Flush() {
    if (m_pending.empty())
        return;
    m_terminal.Write(m_pending);
    m_pending.clear();
}

} // namespace textwin
