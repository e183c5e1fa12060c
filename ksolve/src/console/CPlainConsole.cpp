#include "CPlainConsole.h"

namespace ksolve {

bool CPlainConsole::ReadLine(std::string& line) {
    m_output.Flush();
    if (!m_input.ReadLine(line)) {
        return false;
    }
    m_output.Append(line);
    m_output.Append('\n');
    return true;
}

void CPlainConsole::RetryEntry(std::string_view message) {
    m_output.Append(message);
    m_output.Append('\n');
}

} // namespace ksolve
