/*
 * Pins down which parameters and files the console checks accept, and the exact message and status
 * they give for the rest. The file tests pass a bare name, and mkfifo gets one too, so they count
 * on the temporary directory being the current one. A check that passes returns no value.
 */
#include "ConsoleChecks.h"
#include "TTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using ktutor::RunConsoleChecks;

TEST(ConsoleChecks, WrongParametersGiveTheirMessagesAndStatusOne) {
    TTempDir dir(true);
    // The file is there, so each failure below comes from the parameters and not from a missing
    // file.
    dir.Write("KTUTOR.DAT", "text\n");
    struct Case {
        std::vector<std::string> parameters;
        const char* message;
    };
    // The name must match exactly: lower case or a trailing space is refused. The "Syntax" line
    // takes a right name followed by an extra parameter.
    const Case cases[] = {
        {{}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"ktutor.dat"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.TXT"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.DAT "}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"ktutor.dat", "EXTRA"},
         "Please enter : KTUTOR KTUTOR.DAT\n"}, // the name is checked first
        {{"KTUTOR.DAT", "EXTRA"}, "Syntax: KTUTOR KTUTOR.DAT\n"},
        {{"--version", "EXTRA"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"--version", "KTUTOR.DAT"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.DAT", "--version"}, "Syntax: KTUTOR KTUTOR.DAT\n"},
    };
    for (const Case& c : cases) {
        const auto failure = RunConsoleChecks(c.parameters);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->status, 1);
        EXPECT_EQ(failure->message, c.message);
    }
}

TEST(ConsoleChecks, OnlyTheOneParameterVersionAsksForTheVersion) {
    struct Case {
        std::vector<std::string> parameters;
        bool asksForVersion;
    };
    // The spelling is exact here too, so capitals or a single dash do not count.
    const Case cases[] = {
        {{"--version"}, true},
        {{}, false},
        {{"--version", "EXTRA"}, false},
        {{"--version", "KTUTOR.DAT"}, false},
        {{"KTUTOR.DAT", "--version"}, false},
        {{"--VERSION"}, false},
        {{"-version"}, false},
        {{"KTUTOR.DAT"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ktutor::AsksForVersion(c.parameters), c.asksForVersion)
            << ::testing::PrintToString(c.parameters);
}

TEST(ConsoleChecks, MissingOrUnreadableFileIsReportedWithTheTrailingSpace) {
    TTempDir dir(true);
    // A failed ASSERT_TRUE leaves only this lambda; the steps after the call still run.
    const auto expectCannotOpen = [] {
        const auto failure = RunConsoleChecks({"KTUTOR.DAT"});
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->status, 1);
        EXPECT_EQ(failure->message, "Cannot open file KTUTOR.DAT \n");
    };
    expectCannotOpen();

    // A directory or a named pipe cannot be shown: refused the same way, without waiting.
    std::filesystem::create_directory(dir.Path() / "KTUTOR.DAT");
    expectCannotOpen();
    std::filesystem::remove(dir.Path() / "KTUTOR.DAT");
    // The directory had to go first, as mkfifo fails on a name in use. Opening a pipe for reading
    // normally waits for a writer, and there is none here, so a plain blocking open would hang the
    // test.
    ASSERT_EQ(mkfifo("KTUTOR.DAT", 0600), 0);
    expectCannotOpen();
}

TEST(ConsoleChecks, ReadableFilePassesSilently) {
    TTempDir dir(true);
    dir.Write("KTUTOR.DAT", "");
    EXPECT_FALSE(RunConsoleChecks({"KTUTOR.DAT"}).has_value());
}
