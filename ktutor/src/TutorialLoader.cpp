#include "TutorialLoader.h"

#include "textwin/TTerminalTextFile.h"
#include "textwin/TUtf8Validator.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace ktutor {

namespace {

// Reads a file in large blocks and hands it out line by line, as a text file reader does;
// every byte read goes to the validator, those of a skipped tail too.
class TLineReader {
public:
    // A block of a few pages: each page of a fresh block costs the start-up a page fault.
    explicit TLineReader(std::FILE* file) : m_file(file), m_block(1 << 14) {}

    bool ReadLine(std::string& line, textwin::TUtf8Validator& validator) {
        line.clear();
        bool any = false;
        bool cut = false;
        for (;;) {
            if (m_pos == m_end) {
                m_end = std::fread(m_block.data(), 1, m_block.size(), m_file);
                m_pos = 0;
                if (m_end == 0)
                    break;
            }
            any = true;
            const char* start = m_block.data() + m_pos;
            const std::size_t available = m_end - m_pos;
            const auto* feed = static_cast<const char*>(std::memchr(start, '\n', available));
            const std::size_t length = feed ? static_cast<std::size_t>(feed - start) : available;
            validator.Feed({start, length});
            const std::size_t room = kMaxLineLength - line.size();
            line.append(start, std::min(length, room));
            cut = cut || length > room;
            m_pos += length;
            if (feed) {
                ++m_pos;
                break;
            }
        }
        if (!cut && !line.empty() && line.back() == '\r')
            line.pop_back();
        return any;
    }

private:
    std::FILE* m_file;
    std::vector<char> m_block;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

} // namespace

TLoadResult LoadTutorial(std::FILE* file, textwin::TTerminal& terminal) {
    TLoadResult result;
    textwin::TUtf8Validator validator;
    TLineReader reader(file);
    {
        textwin::TTerminalTextFile out(terminal);
        out.WriteLine();
        std::string line;
        while (reader.ReadLine(line, validator)) {
            ++result.linesRead;
            // A line that does not fit any more is not written: writing it would drop the
            // oldest lines, and the window is to show the file from its start.
            if (!terminal.CanInsert(line.size() + 1))
                break;
            out.WriteLine(line);
        }
        out.Close();
    }
    if (std::ferror(file))
        result.readError = errno != 0 ? errno : EIO;
    result.utf8 = validator.Valid();
    terminal.SetEncoding(result.utf8 ? textwin::TTextEncoding::Utf8
                                     : textwin::TTextEncoding::Cp437);
    return result;
}

} // namespace ktutor
