#include "TutorialLoader.h"

#include "textwin/TUtf8Validator.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ktutor {

namespace {

// Reads a file in large blocks and hands it out line by line, as a text file reader does;
// every byte read goes to the validator, those of a skipped tail too. A line that lies whole
// in the current block is handed out in place, one that runs on into the next block is put
// together in a string of its own. A text handed out in place stays there until the block is
// read again, which `beforeRefill` is told of first.
class TLineReader {
public:
    // A block of a few pages: each page of a fresh block costs the start-up a page fault.
    explicit TLineReader(std::FILE* file) : m_file(file), m_block(1 << 14) {}

    struct TLine {
        // The line as stored: cut to kMaxLineLength, a carriage return before its end dropped.
        std::string_view text;
        // The line and its line feed lie in the block just as they are stored, so that it and
        // its neighbours of the same kind can be written in one piece.
        bool asInFile = false;
    };

    // The next line, or false at the end of the file.
    template <typename TBeforeRefill>
    bool ReadLine(TLine& line, textwin::TUtf8Validator& validator, TBeforeRefill&& beforeRefill) {
        if (m_pos == m_end && !Refill(beforeRefill))
            return false;
        const char* start = m_block.data() + m_pos;
        const std::size_t available = m_end - m_pos;
        if (const auto* feed = static_cast<const char*>(std::memchr(start, '\n', available))) {
            const auto length = static_cast<std::size_t>(feed - start);
            validator.Feed({start, length});
            m_pos += length + 1;
            line.text = Stored({start, length}, length > kMaxLineLength);
            line.asInFile = line.text.size() == length &&
                            (!m_blockHasReturns || !std::memchr(start, '\r', length));
            return true;
        }
        // The line runs on past the block (or is the file's last one, without a line feed).
        m_assembled.clear();
        bool cut = false;
        for (;;) {
            const char* piece = m_block.data() + m_pos;
            const std::size_t left = m_end - m_pos;
            const auto* feed = static_cast<const char*>(std::memchr(piece, '\n', left));
            const std::size_t length = feed ? static_cast<std::size_t>(feed - piece) : left;
            validator.Feed({piece, length});
            const std::size_t room = kMaxLineLength - m_assembled.size();
            m_assembled.append(piece, std::min(length, room));
            cut = cut || length > room;
            m_pos += length;
            if (feed) {
                ++m_pos;
                break;
            }
            if (!Refill(beforeRefill))
                break;
        }
        line.text = Stored(m_assembled, cut);
        line.asInFile = false;
        return true;
    }

private:
    template <typename TBeforeRefill> bool Refill(TBeforeRefill&& beforeRefill) {
        beforeRefill();
        m_end = std::fread(m_block.data(), 1, m_block.size(), m_file);
        m_pos = 0;
        m_blockHasReturns = std::memchr(m_block.data(), '\r', m_end) != nullptr;
        return m_end > 0;
    }

    static std::string_view Stored(std::string_view text, bool cut) {
        if (cut)
            return text.substr(0, kMaxLineLength);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        return text;
    }

    std::FILE* m_file;
    std::vector<char> m_block;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_blockHasReturns = false;
    std::string m_assembled;
};

// Writes lines to the terminal, running lines that lie in the block as they are stored
// together into one write.
class TLineWriter {
public:
    explicit TLineWriter(textwin::TTerminal& terminal) : m_terminal(terminal) {}
    ~TLineWriter() { Flush(); }

    TLineWriter(const TLineWriter&) = delete;
    TLineWriter& operator=(const TLineWriter&) = delete;

    // Whether the line and its line feed fit after what has been written so far.
    bool Fits(std::string_view line) const {
        return m_terminal.CanInsert(m_runLength + line.size() + 1);
    }

    void Write(const TLineReader::TLine& line) {
        if (line.asInFile && m_runLength > 0 && line.text.data() == m_run + m_runLength) {
            m_runLength += line.text.size() + 1;
            return;
        }
        Flush();
        if (line.asInFile) {
            m_run = line.text.data();
            m_runLength = line.text.size() + 1;
        } else {
            m_single.assign(line.text);
            m_single += '\n';
            m_terminal.Write(m_single);
        }
    }

    void Flush() {
        if (m_runLength > 0)
            m_terminal.Write({m_run, m_runLength});
        m_runLength = 0;
    }

private:
    textwin::TTerminal& m_terminal;
    const char* m_run = nullptr;
    std::size_t m_runLength = 0;
    std::string m_single;
};

} // namespace

TLoadResult LoadTutorial(std::FILE* file, textwin::TTerminal& terminal) {
    TLoadResult result;
    textwin::TUtf8Validator validator;
    TLineReader reader(file);
    {
        terminal.Write("\n");
        TLineWriter out(terminal);
        TLineReader::TLine line;
        // The lines waiting in the block go out before the block is read again.
        while (reader.ReadLine(line, validator, [&out] { out.Flush(); })) {
            ++result.linesRead;
            // A line that does not fit any more is not written: writing it would drop the
            // oldest lines, and the window is to show the file from its start.
            if (!out.Fits(line.text))
                break;
            out.Write(line);
        }
    }
    if (std::ferror(file))
        result.readError = errno != 0 ? errno : EIO;
    result.utf8 = validator.Valid();
    terminal.SetEncoding(result.utf8 ? textwin::TTextEncoding::Utf8
                                     : textwin::TTextEncoding::Cp437);
    return result;
}

} // namespace ktutor
