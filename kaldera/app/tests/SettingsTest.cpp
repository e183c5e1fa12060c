/*
 * Checks how the run settings are read from and written to KALDERA.INI, and which values count as
 * valid. The fixture gives each of its tests a folder of its own through XDG_CONFIG_HOME;
 * WriteFile and ReadFile work on the raw text there, while Load and SaveSettings go through the
 * code under test. RunSettings() is state shared by the whole process, so the tests change it
 * between a save and a load to show that a value came from the file. The SettingsValues tests at
 * the end need no file.
 */
#include "Settings.h"

#include "Profile.h"
#include "RunSettings.h"
#include "RunSettingsReset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

// Initialised for the sake of the call, which runs during static initialisation rather than from
// within a test.
const bool kRunSettingsReset = ResetRunSettingsBeforeEachTest();

// Each test runs with its own configuration folder (and, as every test, fresh settings values).
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name keeps
        // tests within one process apart.
        m_dir = std::filesystem::temp_directory_path() /
                ("kaldera-settings-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left; a path that does not
        // exist is no error here.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The last argument, 1, replaces a value already in the environment, so the user's own
        // configuration folder is not used.
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Replaces the whole file. The temporary stream is destroyed at the end of the statement, so
    // the text is on disk before a following Load reads it.
    void WriteFile(const std::string& text) { std::ofstream(m_dir / kProfileFileName) << text; }
    // Gives the empty string when there is no file, so a search for a section in it then finds
    // nothing.
    std::string ReadFile() const {
        std::ifstream in(m_dir / kProfileFileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Loads with select operations that just store the value, as the main window's do.
    bool Load() {
        return LoadSettings([](int s) { RunSettings().BackgroundStyle = s; },
                            [](int w) { RunSettings().PrintWeight = w; });
    }

    std::filesystem::path m_dir;
};

TEST_F(SettingsFixture, FirstRunWithoutFileGivesDefaults) {
    Load();
    EXPECT_EQ(RunSettings().BackgroundStyle, 0);
    EXPECT_EQ(RunSettings().PrintWeight, 400);
    EXPECT_EQ(RunSettings().PrintSize, 8);
}

TEST_F(SettingsFixture, SaveThenLoadRoundTrips) {
    RunSettings().BackgroundStyle = 3;
    RunSettings().PrintWeight = 900;
    RunSettings().PrintSize = 5;
    ASSERT_TRUE(SaveSettings());
    const std::string text = ReadFile();
    EXPECT_NE(text.find("[COLOR SECTION]\nCOLOR ITEM=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[PRINT SECTION]\nPRINT ITEM=900\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[PRINT SIZE]\nPRINTSIZE_ITEM=5\n"), std::string::npos) << text;
    // The sections must also stand in this order: colour, print weight, print size.
    EXPECT_LT(text.find("COLOR ITEM"), text.find("PRINT ITEM"));
    EXPECT_LT(text.find("PRINT ITEM"), text.find("PRINTSIZE_ITEM"));
    // Back to the defaults, so that the 3, 900 and 5 expected below can only come from the file.
    RunSettings().BackgroundStyle = 0;
    RunSettings().PrintWeight = 400;
    RunSettings().PrintSize = 8;
    Load();
    EXPECT_EQ(RunSettings().BackgroundStyle, 3);
    EXPECT_EQ(RunSettings().PrintWeight, 900);
    EXPECT_EQ(RunSettings().PrintSize, 5);
}

// Fine Plot lives in a section of its own, written once the user has switched it on; a
// missing or unknown value reads as off.
TEST_F(SettingsFixture, FinePlotIsKeptInItsOwnSectionOnceChosen) {
    // Fine Plot has not been on yet, so this save must leave its section out altogether.
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(ReadFile().find("PLOT SECTION"), std::string::npos) << ReadFile();

    RunSettings().FinePlot = 1;
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(ReadFile().find("[PLOT SECTION]\nFINE ITEM=1\n"), std::string::npos) << ReadFile();
    RunSettings().FinePlot = 0;
    Load();
    EXPECT_EQ(RunSettings().FinePlot, 1);
    RunSettings().FinePlot = 0; // switched off again: the file says so
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(ReadFile().find("[PLOT SECTION]\nFINE ITEM=0\n"), std::string::npos) << ReadFile();
    // Set against the stored 0, so the load has to change it.
    RunSettings().FinePlot = 1;
    Load();
    EXPECT_EQ(RunSettings().FinePlot, 0);

    for (const char* value : {"2", "-1", "abc", "", "1x"}) {
        WriteFile(std::string("[PLOT SECTION]\nFINE ITEM=") + value + "\n");
        // Starts at 1 on each pass, so a rejected value must actively become 0; leaving the old
        // setting alone would fail.
        RunSettings().FinePlot = 1;
        Load();
        // The leading number counts, as with every stored value: "1x" is 1.
        EXPECT_EQ(RunSettings().FinePlot, std::string(value) == "1x" ? 1 : 0) << value;
    }
    // Section and item names are matched whatever their case.
    WriteFile("[plot section]\nfine item=1\n");
    Load();
    EXPECT_EQ(RunSettings().FinePlot, 1);
}

TEST_F(SettingsFixture, InvalidStoredValuesAreIgnored) {
    // Each number lies outside its setting's accepted values: styles end at 4, 500 is no print
    // weight and 4 is no print size. One bad item must not stop the others from falling back to
    // their defaults.
    WriteFile("[COLOR SECTION]\nCOLOR ITEM=7\n[PRINT SECTION]\nPRINT ITEM=500\n"
              "[PRINT SIZE]\nPRINTSIZE_ITEM=4\n");
    Load();
    EXPECT_EQ(RunSettings().BackgroundStyle, 0);
    EXPECT_EQ(RunSettings().PrintWeight, 400);
    EXPECT_EQ(RunSettings().PrintSize, 8);
}

TEST_F(SettingsFixture, GarbledFileGivesDefaultsAndSavingKeepsOtherLines) {
    WriteFile("; the user's note\n[OTHER]\nKEY=value\n\x01\x02 garbage [[[\n"
              "[color section]\ncolor item=abc\n");
    Load();
    EXPECT_EQ(RunSettings().BackgroundStyle, 0);
    RunSettings().BackgroundStyle = 2;
    ASSERT_TRUE(SaveSettings());
    const std::string text = ReadFile();
    EXPECT_NE(text.find("; the user's note"), std::string::npos);
    EXPECT_NE(text.find("KEY=value"), std::string::npos);
    Load();
    EXPECT_EQ(RunSettings().BackgroundStyle, 2);
}

TEST_F(SettingsFixture, ByteOrderMarkedFileIsReadAndRewrittenInPlace) {
    WriteFile("\xEF\xBB\xBF[COLOR SECTION]\nCOLOR ITEM=1\n");
    EXPECT_TRUE(Load());
    EXPECT_EQ(RunSettings().BackgroundStyle, 1);
    ASSERT_TRUE(SaveSettings());
    // The mark stays once at the front, the existing section keeps its place, and the two missing
    // sections are appended, each after a blank line. Were the mark taken as part of the first
    // line, the load above would not find the colour section.
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF[COLOR SECTION]\nCOLOR ITEM=1\n\n[PRINT SECTION]\n"
                          "PRINT ITEM=400\n\n[PRINT SIZE]\nPRINTSIZE_ITEM=8\n");
}

TEST_F(SettingsFixture, StartRemovesWhatKilledRunsLeftAndTellsOfAnUnreadableFile) {
    const auto stale = m_dir / "KALDERA.INI.writing-999999999-Xy12ab"; // beyond any process id
    std::ofstream(stale) << "[COLOR SECTION]\n";
    const auto earlier = m_dir / "KALDERA.INI.Xy12ab"; // the earlier release's form, an hour old
    std::ofstream(earlier) << "[COLOR SECTION]\n";
    // This name carries no process id, so the test makes the file old instead.
    std::filesystem::last_write_time(earlier, std::filesystem::file_time_type::clock::now() -
                                                  std::chrono::hours(1));
    // There is no KALDERA.INI yet, and that still counts as a successful load.
    EXPECT_TRUE(Load());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(earlier));
    // A folder under the file's name exists but can be neither read nor written as a file, so load
    // and save both report failure and the defaults stay.
    std::filesystem::create_directory(m_dir / kProfileFileName);
    EXPECT_FALSE(Load());
    EXPECT_EQ(RunSettings().PrintSize, 8);
    EXPECT_FALSE(SaveSettings());
}

TEST_F(SettingsFixture, ReadOnlyFileIsKnownAtStartAndToldWithItsFolder) {
    EXPECT_TRUE(SettingsWritable()); // a first run: the end of it makes the file
    WriteFile("[COLOR SECTION]\nCOLOR ITEM=2\n");
    EXPECT_TRUE(SettingsWritable());
    chmod((m_dir / kProfileFileName).c_str(), 0444);
    EXPECT_TRUE(Load());
    EXPECT_EQ(RunSettings().BackgroundStyle, 2);
    EXPECT_FALSE(SettingsWritable());
    EXPECT_FALSE(SaveSettings());
    // A save that went through would have added the print sections, so the unchanged text shows
    // that nothing was written.
    EXPECT_EQ(ReadFile(), "[COLOR SECTION]\nCOLOR ITEM=2\n");
    EXPECT_EQ(SettingsFolder(), m_dir.string());
    EXPECT_EQ(UnwritableSettingsMessage(),
              "The settings file KALDERA.INI in the folder " + m_dir.string() +
                  " cannot be written. The choices made in this run will not be saved unless it "
                  "can be written when the program ends.");
    EXPECT_EQ(UnsavedSettingsMessage(), "The settings file KALDERA.INI in the folder " +
                                            m_dir.string() +
                                            " could not be written. The choices made in this run "
                                            "are not saved.");
}

TEST_F(SettingsFixture, ExactRowReductionIsReadAsOneOrZero) {
    const struct {
        const char* file;
        int exact;
    } cases[] = {
        {"", 0},
        {"[ROW REDUCTION]\nEXACT ITEM=1\n", 1},
        {"[row reduction]\nexact item=1\n", 1},
        {"[ROW REDUCTION]\nEXACT ITEM=0\n", 0},
        {"[ROW REDUCTION]\nEXACT ITEM=2\n", 0},
        {"[ROW REDUCTION]\nEXACT ITEM=-1\n", 0},
        {"[ROW REDUCTION]\nEXACT ITEM=yes\n", 0},
        {"[ROW REDUCTION]\n", 0},
    };
    for (const auto& c : cases) {
        // Starts from the opposite value: a case expecting 1 begins at 0 and the others at 1, so a
        // load that leaves the setting alone fails every case.
        RunSettings().ExactRowReduction = 1 - c.exact; // what the file says wins
        WriteFile(c.file);
        Load();
        EXPECT_EQ(RunSettings().ExactRowReduction, c.exact) << c.file;
    }
}

TEST_F(SettingsFixture, ExactRowReductionIsWrittenOnceItHasBeenOn) {
    // Never chosen: the file stays as the three settings make it.
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(ReadFile(), "[COLOR SECTION]\nCOLOR ITEM=0\n\n[PRINT SECTION]\nPRINT ITEM=400\n"
                          "\n[PRINT SIZE]\nPRINTSIZE_ITEM=8\n");
    SelectExactRowReduction(1);
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(ReadFile().find("[PRINT SIZE]\nPRINTSIZE_ITEM=8\n\n[ROW REDUCTION]\nEXACT ITEM=1\n"),
              std::string::npos)
        << ReadFile();
    // Once the setting has been on, off is written as an explicit 0 instead of the section being
    // dropped.
    SelectExactRowReduction(0);
    ASSERT_TRUE(SaveSettings());
    EXPECT_NE(ReadFile().find("[ROW REDUCTION]\nEXACT ITEM=0\n"), std::string::npos) << ReadFile();
    SelectExactRowReduction(1);
    Load();
    EXPECT_EQ(RunSettings().ExactRowReduction, 0);
}

TEST_F(SettingsFixture, ExactRowReductionKeepsTheRestOfTheFile) {
    WriteFile("; the user's note\n[ROW REDUCTION]\nOTHER=x\nEXACT ITEM=1\n[OTHER]\nKEY=value\n");
    Load();
    EXPECT_EQ(RunSettings().ExactRowReduction, 1);
    SelectExactRowReduction(0);
    ASSERT_TRUE(SaveSettings());
    const std::string text = ReadFile();
    // Only the item's value changes: the note before the section and the unknown OTHER line inside
    // it keep their places.
    EXPECT_NE(text.find("; the user's note\n[ROW REDUCTION]\nOTHER=x\nEXACT ITEM=0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[OTHER]\nKEY=value\n"), std::string::npos) << text;
}

TEST(SettingsValues, ExactRowReductionTellsItsListenerOfEveryChange) {
    int heard = 0;
    SetExactRowReductionListener([&] { ++heard; });
    SelectExactRowReduction(1);
    SelectExactRowReduction(1); // no change
    SelectExactRowReduction(7); // read as 0
    // From the initial 0, the first call changes to 1 and is heard, the second changes nothing,
    // and 7 becomes 0, which is the second change.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(RunSettings().ExactRowReduction, 0);
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    SetExactRowReductionListener({});
}

TEST(SettingsValues, ValidValues) {
    EXPECT_TRUE(IsBackgroundStyle(4));
    EXPECT_FALSE(IsBackgroundStyle(5));
    EXPECT_FALSE(IsBackgroundStyle(-1));
    EXPECT_TRUE(IsPrintWeight(700));
    EXPECT_FALSE(IsPrintWeight(500));
    for (int size : {10, 8, 6, 5, 3}) {
        EXPECT_EQ(PrintSizeFromProfile(size), size);
    }
    // Sizes outside the list read as the default 8, even 4, which lies between two valid ones.
    EXPECT_EQ(PrintSizeFromProfile(0), 8);
    EXPECT_EQ(PrintSizeFromProfile(4), 8);
    EXPECT_EQ(PrintWeightPosition(900), 8);
    // -1 marks a weight that is not in the list; there is no rounding to the nearest, or 401 would
    // give the place of 400.
    EXPECT_EQ(PrintWeightPosition(401), -1);
}

} // namespace
