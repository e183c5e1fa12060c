/*
 * Exercises the console layer from the bottom up without a terminal: lines from a pipe, tokens cut
 * from lines, the visible echo, cursor arithmetic, character set conversion and finally the typed
 * entries and output of CSolverConsole. Input comes from CScriptedLines, directly or inside
 * CRecordingConsole. The recording console writes the requests it gets into one log in their order
 * of arrival, so a single string comparison checks both the requests and their sequence.
 */
#include "console/CCursorTracker.h"
#include "console/CEndOfInput.h"
#include "console/CFdLineReader.h"
#include "console/CPlainConsole.h"
#include "console/CSolverConsole.h"
#include "console/CTokenReader.h"
#include "console/TextEncoding.h"
#include "number/CRuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace ksolve;

namespace {

// Hands out a fixed list of lines and then reports the end. Calls made after the end are counted
// too, which lets a test see whether a reader asks again.
class CScriptedLines : public CLineSource {
public:
    explicit CScriptedLines(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    bool ReadLine(std::string& line) override {
        ++m_calls;
        if (m_next == m_lines.size()) {
            return false;
        }
        line = m_lines[m_next++];
        return true;
    }
    int Calls() const { return m_calls; }

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    int m_calls = 0;
};

// Copies each token into a string of its own before asking for the next one, so the result does
// not depend on how long the reader keeps a token's text.
std::vector<std::string> AllTokens(CTokenReader& reader) {
    std::vector<std::string> tokens;
    while (const auto token = reader.NextToken()) {
        tokens.emplace_back(*token);
    }
    return tokens;
}

TEST(TokenReader, SplitsOnBytesUpToSpaceAcrossLines) {
    // The literal is split after \0 because \05 would be read as a single octal escape, and the
    // length 4 keeps the zero byte, where a C string would end. Zero, tab and carriage return
    // separate tokens like a space does. The bytes C3 A9 must not, which holds only if bytes are
    // compared as unsigned values.
    CScriptedLines lines({"  1 2\t3", "", "   ",
                          std::string("4\0"
                                      "5\r",
                                      4),
                          "\xC3\xA9x -7e2"});
    CTokenReader reader(lines);
    EXPECT_EQ(AllTokens(reader),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "\xC3\xA9x", "-7e2"}));
}

TEST(TokenReader, StaysAtEndOfInputWithoutAskingAgain) {
    CScriptedLines lines({"9"});
    CTokenReader reader(lines);
    EXPECT_EQ(*reader.NextToken(), "9");
    EXPECT_FALSE(reader.NextToken().has_value());
    // The first end has been reported by now, so the count must stay the same: the reader has to
    // remember the end instead of asking its source once more.
    const int calls = lines.Calls();
    EXPECT_FALSE(reader.NextToken().has_value());
    EXPECT_EQ(lines.Calls(), calls);
}

TEST(TokenReader, ReturnsAMegabyteTokenWhole) {
    const std::string huge(1 << 20, 'x');
    CScriptedLines lines({"a " + huge + " b"});
    CTokenReader reader(lines);
    EXPECT_EQ(AllTokens(reader), (std::vector<std::string>{"a", huge, "b"}));
}

// The lines a CFdLineReader reads from a pipe that another thread writes data into and
// closes; afterwards the reader must stay at the end.
std::vector<std::string> LinesThroughPipe(const std::string& data) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // Writing needs a thread of its own because a pipe holds a limited amount: a write of 300000
    // bytes blocks until the reader takes data out, and in a single thread that would never
    // happen.
    std::thread writer([&] {
        (void)!write(fds[1], data.data(), data.size());
        // Closing the write end is what the reader sees as the end of input; without it the loop
        // below would wait forever after the last line.
        close(fds[1]);
    });
    CFdLineReader reader(fds[0]);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }
    writer.join();
    EXPECT_FALSE(reader.ReadLine(line));
    close(fds[0]);
    return lines;
}

TEST(FdLineReader, ReadsLinesOfAnyLengthAndAnUnterminatedLastLine) {
    const std::string longLine(300000, 'q');
    EXPECT_EQ(LinesThroughPipe("one\n\n" + longLine + "\nlast"),
              (std::vector<std::string>{"one", "", longLine, "last"}));
}

TEST(FdLineReader, KeepsTheStartOfALineBeyondTheLimitAndSkipsItsRest) {
    // The line break after the skipped rest still ends the long line, so the following line
    // arrives whole and not joined to the remainder.
    EXPECT_EQ(LinesThroughPipe(std::string(ksolve::MaxLineLength, 'k') + "skipped\nnext\n"),
              (std::vector<std::string>{std::string(ksolve::MaxLineLength, 'k'), "next"}));
}

TEST(PlainConsole, EchoShowsControlCharactersOtherThanTabAsCaretLetters) {
    struct Case {
        std::string_view line;
        const char* utf8Echo;
        const char* singleByteEcho; // in a character set other than UTF-8
    };
    // A control byte is shown as a caret and the character 0x40 away from it: 0x1B gives ^[ and
    // 0x7F gives ^?. Bytes 0x80 to 0x9F get the prefix M- and then the form of the byte 0x80
    // lower, so 0x9B becomes M-^[. A carriage return is dropped at the end of a line only;
    // elsewhere it shows as ^M.
    const Case cases[] = {
        {"212", "212", "212"},
        {"\x1b]0;x\a", "^[]0;x^G", "^[]0;x^G"},
        {"1\t2", "1\t2", "1\t2"},
        {std::string_view("\0\x1f\x7f", 3), "^@^_^?", "^@^_^?"},
        {"3\r", "3", "3"},
        {"\r3", "^M3", "^M3"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\xc3\xa9"},
        // C1 controls: U+009B in UTF-8, and stray bytes, also after a cut or overlong start.
        {"\xc2\x9bH", "M-^[H", "\xc2M-^[H"},
        {"\xc2\x80\xc2\x9f\xc2\xa0", "M-^@M-^_\xc2\xa0", "\xc2M-^@\xc2M-^_\xc2\xa0"},
        {"\x9bK\x85", "M-^[KM-^E", "M-^[KM-^E"},
        {"\xe2\x9b", "\xe2M-^[", "\xe2M-^["},
        {"\xc0\x9b", "\xc0M-^[", "\xc0M-^["},
        // Characters whose continuation bytes lie in 0x80..0x9F stay whole in UTF-8 only.
        {"\xe2\x82\xac \xdb\x9b", "\xe2\x82\xac \xdb\x9b", "\xe2M-^B\xac \xdbM-^["},
        // Bytes from 0xA0 up are letters in single-byte sets and pass in either mode.
        {"\xa0\xe9\xff", "\xa0\xe9\xff", "\xa0\xe9\xff"},
    };
    for (const Case& c : cases) {
        std::string echo;
        ksolve::AppendVisibly(echo, c.line, true);
        EXPECT_EQ(echo, c.utf8Echo) << c.utf8Echo;
        // AppendVisibly adds to the string it is given, so the first echo has to go before the
        // second mode is tried.
        echo.clear();
        ksolve::AppendVisibly(echo, c.line, false);
        EXPECT_EQ(echo, c.singleByteEcho) << c.singleByteEcho;
    }
}

TEST(CursorTracker, CountsWrapsAtTheRightMargin) {
    CCursorTracker cursor;
    cursor.SetWidth(10);
    cursor.Advance("0123456789");
    EXPECT_EQ(cursor.Current().row, 0) << "the last column does not wrap yet";
    EXPECT_TRUE(cursor.PendingWrap());
    cursor.Advance("\r\n");
    EXPECT_EQ(cursor.Current().row, 1) << "a line break after a full row moves one row only";
    // Ten characters fill row 1 and leave a wrap pending; only the eleventh carries it out and
    // lands on row 2, which puts the cursor in column 1.
    cursor.Advance("0123456789a");
    EXPECT_EQ(cursor.Current().row, 2);
    EXPECT_EQ(cursor.Current().column, 1);
    cursor.Advance("\xCE\x98\xC2\xB0"); // two characters, four bytes
    EXPECT_EQ(cursor.Current().column, 3);
    cursor.Advance("\b");
    EXPECT_EQ(cursor.Current().column, 2);
}

TEST(TextEncoding, MapsTheFourCharactersToCodePage437) {
    EXPECT_EQ(ToCodePage437("(r,\u0398) 5\u00B0 ax\u00B2 \u221A(L)"),
              "(r,\xE9) 5\xF8 ax\xFD \xFB(L)");
    EXPECT_EQ(ToCodePage437("plain ASCII"), "plain ASCII");
}

// Records what the shared routines ask of the console.
class CRecordingConsole : public CConsole {
public:
    explicit CRecordingConsole(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    bool ReadLine(std::string& line) override { return m_lines.ReadLine(line); }
    void Write(std::string_view text) override { m_log += text; }
    void ClearScreen() override { m_log += "[clear]"; }
    void Pause() override { m_log += "[pause]"; }
    void ErrorBeep() override { m_log += "[beep]"; }
    void NoteEntryPosition() override { m_log += "[note]"; }
    void RetryEntry(std::string_view message) override {
        m_log += "[retry:";
        m_log += message;
        m_log += "]";
    }
    // Derived from the log itself, with an empty log counting as the start of a line;
    // WriteRuntimeError's line break in the last test depends on this answer.
    bool AtLineStart() const override { return m_log.empty() || m_log.back() == '\n'; }
    void Flush() override {}

    const std::string& Log() const { return m_log; }

private:
    CScriptedLines m_lines;
    std::string m_log;
};

TEST(SolverConsole, RejectedTokensBeepRetryAndTryTheNextToken) {
    // Both rejected tokens and the accepted one come from the same line, so a rejection does not
    // discard the rest of what was typed. The position is noted once per entry, not once per
    // attempt, hence the single [note] before the two retries.
    CRecordingConsole console({"abc 1e 2.5", "7"});
    CSolverConsole io(console, true);
    EXPECT_EQ(static_cast<long double>(io.ReadReal()), 2.5L);
    EXPECT_EQ(io.ReadInteger(), 7);
    EXPECT_EQ(console.Log(), "[note][beep][retry:Please enter a real number.]"
                             "[beep][retry:Please enter a real number.][note]");
}

TEST(SolverConsole, IntegerEntriesRejectFractionsAndValuesBeyondSixteenBits) {
    // 2.5 fails for its fraction and 40000 because it exceeds 32767; -12 then answers the same
    // entry.
    CRecordingConsole console({"2.5 40000 -12"});
    CSolverConsole io(console, true);
    EXPECT_EQ(io.ReadInteger(), -12);
    EXPECT_EQ(console.Log(), "[note][beep][retry:Please enter a integer number.]"
                             "[beep][retry:Please enter a integer number.]");
}

TEST(SolverConsole, EndOfInputAndOutOfRangeEntriesEndTheDialogue) {
    CRecordingConsole ended({"x"});
    CSolverConsole endedIo(ended, true);
    EXPECT_THROW(endedIo.ReadReal(), CEndOfInput);

    // 1e39 is a well-formed number, so there is no retry; it fails on being stored, since the
    // range ends near 1.7e38.
    CRecordingConsole huge({"1e39"});
    CSolverConsole hugeIo(huge, true);
    try {
        hugeIo.ReadReal();
        ADD_FAILURE() << "an entry beyond the range must end the program";
    } catch (const CRuntimeError& error) {
        EXPECT_EQ(error.Code(), CRuntimeError::Overflow);
    }
}

TEST(SolverConsole, WritesTextsInTheConsolesCharacterSet) {
    CRecordingConsole utf8({});
    CSolverConsole utf8Io(utf8, true);
    utf8Io.WriteLine("5\u00B0");
    EXPECT_EQ(utf8.Log(), "5\u00B0\n");

    CRecordingConsole codePage({});
    CSolverConsole codePageIo(codePage, false);
    codePageIo.WriteLine("5\u00B0");
    codePageIo.WriteInteger(-32768);
    // The blank in the log before -0.00 is padding: the text has five characters and the field
    // six.
    codePageIo.WriteReal(-0.001L, 6, 2);
    EXPECT_EQ(codePage.Log(), "5\xF8\n-32768 -0.00");
}

TEST(SolverConsole, RuntimeErrorStartsALineOfItsOwn) {
    CRecordingConsole console({});
    CSolverConsole io(console, true);
    // The text ends in a space and not in a line break, so the error message has to supply the
    // break itself.
    io.Write("The natural log of this is ");
    io.WriteRuntimeError(CRuntimeError(207, 0x0F9A));
    EXPECT_EQ(console.Log(), "The natural log of this is \nRuntime error 207 at 0001:0F9A.\n");
}

} // namespace
