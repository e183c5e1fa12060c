/*
 * Takes the shipped data file through the size decision, the terminal buffer and the loader, and
 * compares the end of the buffer with a last line worked out separately from the raw bytes. This
 * is done for the file as shipped and again without its carriage returns, each with a buffer sized
 * for that copy.
 */
#include "BufSize.h"
#include "TempFile.h"
#include "TutorialLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string WithLineFeedsOnly(const std::string& text) {
    std::string converted;
    for (char ch : text)
        if (ch != '\r')
            converted += ch;
    return converted;
}

} // namespace

// The KTUTOR.DAT we ship must show completely: every line in the buffer sized after it, also
// when a user's copy has lost its carriage returns.
TEST(ShippedTutorial, FitsTheBufferAndShowsToItsLastLine) {
    std::ifstream in(KTUTOR_SHIPPED_DATA, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string shipped = read.str();
    ASSERT_LT(shipped.size(), 65536u);

    std::string lastLine;
    std::istringstream lines(shipped);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The loader would cut a longer line, and its end would never show.
        EXPECT_LE(line.size(), ktutor::kMaxLineLength);
        if (!line.empty())
            lastLine = line;
    }

    for (const std::string& content : {shipped, WithLineFeedsOnly(shipped)}) {
        // Free memory is given as 8 GiB, so it does not limit the size.
        const ktutor::TBufSizeDecision decision =
            ktutor::DecideBufSize(ktutor::kInitialBufSize, content.size(), 1ull << 33);
        ASSERT_EQ(decision.bufSize, content.size());
        textwin::TTerminal terminal(nullptr, nullptr, ktutor::TerminalBufferFor(decision.bufSize));
        const TFilePointer file = FileWith(content);
        const ktutor::TLoadResult result = ktutor::LoadTutorial(file.get(), terminal);
        EXPECT_TRUE(result.utf8);
        const textwin::TTerminalBuffer& buffer = terminal.Buffer();
        EXPECT_EQ(buffer.Line(0), "");
        EXPECT_NE(buffer.Line(1).find("T U T O R I A L"), std::string::npos);
        ASSERT_GE(buffer.LineCount(), 3u);
        // A line feed at the end of the text opens one more, empty line, so the tutorial's last
        // line is the last but one in the buffer.
        EXPECT_EQ(buffer.Line(buffer.LineCount() - 2), lastLine)
            << "the end of the tutorial is cut off (" << content.size() << " bytes)";
    }
}
