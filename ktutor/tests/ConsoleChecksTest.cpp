/*
 * Pins down how the parameters and the data file are checked before the viewer starts: which
 * message and status a refusal gives, and which path comes out when all is well. The tests use
 * relative file names, so they rely on TTempDir(true) making its folder the current one; a
 * TTempDir without the flag serves as a place elsewhere. Candidates for an installed file go in as
 * a list or as a function that returns one.
 */
#include "ConsoleChecks.h"
#include "TTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using ktutor::RunConsoleChecks;

TEST(ConsoleChecks, WrongParametersGiveTheirMessagesAndStatusOne) {
    TTempDir dir(true);
    // With a good file in place a refusal can only come from the parameters.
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
        {{"ktutor.dat", "EXTRA"},
         "Please enter : KTUTOR KTUTOR.DAT\n"}, // the name is checked first
        {{"KTUTOR.DAT", "EXTRA"}, "Syntax: KTUTOR KTUTOR.DAT\n"},
        {{"--version", "EXTRA"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"--version", "KTUTOR.DAT"}, "Please enter : KTUTOR KTUTOR.DAT\n"},
        {{"KTUTOR.DAT", "--version"}, "Syntax: KTUTOR KTUTOR.DAT\n"},
    };
    for (const Case& c : cases) {
        const auto failure = RunConsoleChecks(c.parameters).failure;
        // Ends the test when there is no failure, since the lines below dereference it.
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
    // The match is exact: another letter case, a single dash or a second parameter is no request
    // for the version.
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
    // An ASSERT in a lambda leaves only the lambda, so a failed check here does not end the test
    // around it.
    const auto expectCannotOpen = [] {
        const auto failure = RunConsoleChecks({"KTUTOR.DAT"}).failure;
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->status, 1);
        EXPECT_EQ(failure->message, "Cannot open file KTUTOR.DAT \n");
    };
    expectCannotOpen();

    // A directory or a named pipe cannot be shown: refused the same way, without waiting.
    std::filesystem::create_directory(dir.Path() / "KTUTOR.DAT");
    expectCannotOpen();
    // mkfifo fails when the name is taken, so the directory has to go first.
    std::filesystem::remove(dir.Path() / "KTUTOR.DAT");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here: a check
    // that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo("KTUTOR.DAT", 0600), 0);
    expectCannotOpen();
}

TEST(ConsoleChecks, ReadableFilePassesSilently) {
    TTempDir dir(true);
    // An empty file is enough: what counts is that it can be read, not that it holds text.
    dir.Write("KTUTOR.DAT", "");
    const auto outcome = RunConsoleChecks({"KTUTOR.DAT"});
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_EQ(outcome.dataFile, "KTUTOR.DAT");
}

// Without a KTUTOR.DAT in the current directory the first installed one that can be shown is
// taken; one in the current directory always comes first, and is refused if it cannot be shown.
TEST(ConsoleChecks, InstalledTutorialIsTakenWhenTheCurrentDirectoryHasNone) {
    TTempDir installed;
    const std::string missing = (installed.Path() / "missing/KTUTOR.DAT").string();
    const std::string folder = (installed.Path() / "folder").string();
    std::filesystem::create_directories(std::filesystem::path(folder) / "KTUTOR.DAT");
    installed.Write("KTUTOR.DAT", "installed\n");
    const std::string file = (installed.Path() / "KTUTOR.DAT").string();
    // The first candidate does not exist and the second is a directory, so reaching the third
    // shows that both are passed over.
    const std::vector<std::string> candidates = {missing, folder + "/KTUTOR.DAT", file};

    TTempDir current(true);
    auto outcome = RunConsoleChecks({"KTUTOR.DAT"}, candidates);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_EQ(outcome.dataFile, file);

    // The parameter is checked as before: the installed file is no reason to accept another.
    outcome = RunConsoleChecks({"ktutor.dat"}, candidates);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->message, "Please enter : KTUTOR KTUTOR.DAT\n");

    outcome = RunConsoleChecks({"KTUTOR.DAT"}, {missing, folder + "/KTUTOR.DAT"});
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->message, "Cannot open file KTUTOR.DAT \n");

    current.Write("KTUTOR.DAT", "mine\n");
    outcome = RunConsoleChecks({"KTUTOR.DAT"}, candidates);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_EQ(outcome.dataFile, "KTUTOR.DAT");

    // Now a directory has the name in the current folder; the good installed file among the
    // candidates must not be used in its place.
    std::filesystem::remove(current.Path() / "KTUTOR.DAT");
    std::filesystem::create_directory(current.Path() / "KTUTOR.DAT");
    outcome = RunConsoleChecks({"KTUTOR.DAT"}, candidates);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->message, "Cannot open file KTUTOR.DAT \n");
}

// Where the tutorial is installed is asked for only when the current directory has none, and
// not at all for a wrong parameter.
TEST(ConsoleChecks, InstalledFilesAreLookedForOnlyWithoutOneInTheCurrentDirectory) {
    TTempDir installed;
    installed.Write("KTUTOR.DAT", "installed\n");
    const std::string file = (installed.Path() / "KTUTOR.DAT").string();
    int asked = 0;
    // Counts its calls to show when the search is made: none for the wrong parameter, one while
    // the current folder has no file, and still one in total after a file is written there.
    const auto installedFiles = [&] {
        ++asked;
        return std::vector<std::string>{file};
    };

    TTempDir current(true);
    EXPECT_TRUE(RunConsoleChecks({"ktutor.dat"}, installedFiles).failure.has_value());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, installedFiles).dataFile, file);
    EXPECT_EQ(asked, 1);
    current.Write("KTUTOR.DAT", "mine\n");
    EXPECT_EQ(RunConsoleChecks({"KTUTOR.DAT"}, installedFiles).dataFile, "KTUTOR.DAT");
    EXPECT_EQ(asked, 1);
}
