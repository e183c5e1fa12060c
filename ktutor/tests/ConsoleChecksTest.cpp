#include "ConsoleChecks.h"
#include "TTempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

using ktutor::RunConsoleChecks;

TEST(ConsoleChecks, WrongParametersGiveTheirMessagesAndStatusOne)
{
    TTempDir dir(true);
    dir.Write("KTUTOR.DAT", "text\n");
    struct Case {
        std::vector<std::string> parameters;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"ktutor.dat"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.TXT"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.DAT "}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"ktutor.dat", "EXTRA"}, "Please enter : KTUTOR KTUTOR.DAT\n"},  // the name is checked first
        {{"KTUTOR.DAT", "EXTRA"}, "Syntax: KTUTOR KTUTOR.DAT\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(RunConsoleChecks(c.parameters, out), 1);
        EXPECT_EQ(out.str(), c.message);
    }
}

TEST(ConsoleChecks, MissingOrUnreadableFileIsReportedWithTheTrailingSpace)
{
    TTempDir dir(true);
    std::ostringstream missing;
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, missing), 1);
    EXPECT_EQ(missing.str(), "Cannot open file KTUTOR.DAT \n");

    // A directory or a named pipe cannot be shown: refused the same way, without waiting.
    std::filesystem::create_directory(dir.Path() / "KTUTOR.DAT");
    std::ostringstream directory;
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, directory), 1);
    EXPECT_EQ(directory.str(), "Cannot open file KTUTOR.DAT \n");
    std::filesystem::remove(dir.Path() / "KTUTOR.DAT");
    ASSERT_EQ(mkfifo("KTUTOR.DAT", 0600), 0);
    std::ostringstream fifo;
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, fifo), 1);
    EXPECT_EQ(fifo.str(), "Cannot open file KTUTOR.DAT \n");
}

TEST(ConsoleChecks, ReadableFilePassesSilently)
{
    TTempDir dir(true);
    dir.Write("KTUTOR.DAT", "");
    std::ostringstream out;
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, out), std::nullopt);
    EXPECT_EQ(out.str(), "");
}
