/*
 * Collects stream output in m_pending and hands it to the terminal one line at a time. No put area
 * is set up, so single characters arrive through overflow and runs through xsputn.
 */
#include "textwin/TTerminalStreamBuf.h"

namespace textwin {

void TTerminalStreamBuf::FlushPending()
{
    // Even an empty write would scroll the terminal to its newest line.
    if (m_pending.empty())
        return;
    m_terminal.Write(m_pending);
    m_pending.clear();
}

TTerminalStreamBuf::int_type TTerminalStreamBuf::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    m_pending += traits_type::to_char_type(ch);
    if (traits_type::to_char_type(ch) == '\n')
        FlushPending();
    return ch;
}

// Given "ab\ncd", writes "ab\n" together with anything pending and keeps "cd" for later.
std::streamsize TTerminalStreamBuf::xsputn(const char* text, std::streamsize count)
{
    std::string_view rest(text, static_cast<std::size_t>(count));
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        m_pending.append(rest.substr(0, end + 1));
        FlushPending();
        rest.remove_prefix(end + 1);
    }
    m_pending.append(rest);
    return count;
}

int TTerminalStreamBuf::sync()
{
    FlushPending();
    return 0;
}

} // namespace textwin
