#include "textwin/TTerminalStreamBuf.h"

namespace textwin {

void TTerminalStreamBuf::FlushPending()
{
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

std::streamsize TTerminalStreamBuf::xsputn(const char* text, std::streamsize count)
{
    for (std::streamsize i = 0; i < count; ++i) {
        m_pending += text[i];
        if (text[i] == '\n')
            FlushPending();
    }
    return count;
}

int TTerminalStreamBuf::sync()
{
    FlushPending();
    return 0;
}

} // namespace textwin
