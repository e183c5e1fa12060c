#include "BufSize.h"
#include "TutorialLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// The KTUTOR.DAT we ship must show completely: every line in the buffer sized after it.
TEST(ShippedTutorial, FitsTheBufferAndShowsToItsLastLine) {
    const std::filesystem::path path = KTUTOR_SHIPPED_DATA;
    const auto size = std::filesystem::file_size(path);
    EXPECT_LT(size, 65536u);
    const ktutor::TBufSizeDecision decision =
        ktutor::DecideBufSize(ktutor::kInitialBufSize, size, 1ull << 33);
    ASSERT_EQ(decision.bufSize, size);

    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string lastLine;
    std::istringstream lines(content.str());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_LE(line.size(), ktutor::kMaxLineLength);
        if (!line.empty())
            lastLine = line;
    }

    textwin::TTerminal terminal(nullptr, nullptr, decision.bufSize);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const ktutor::TLoadResult result = ktutor::LoadTutorial(file, terminal);
    std::fclose(file);
    EXPECT_TRUE(result.utf8);
    const textwin::TTerminalBuffer& buffer = terminal.Buffer();
    EXPECT_EQ(buffer.Line(0), "");
    EXPECT_NE(buffer.Line(1).find("T U T O R I A L"), std::string::npos);
    ASSERT_GE(buffer.LineCount(), 3u);
    EXPECT_EQ(buffer.Line(buffer.LineCount() - 2), lastLine)
        << "the end of the tutorial is cut off";
}
