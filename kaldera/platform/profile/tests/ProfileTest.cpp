/*
 * Checks the profile functions at two levels: the text rules on strings in memory, and the file
 * calls on real files in a temporary folder. The fixture points XDG_CONFIG_HOME at a new folder
 * before each file test, so KALDERA.INI resolves there and Write and Read reach the same file as
 * the calls under test. Where contents are compared whole, a change to a neighbouring line fails
 * the test too. Two tests skip part of their checks when the user's rights override permission
 * bits.
 */
#include "Profile.h"
#include "ProfileText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A private configuration folder for each test.
class ProfileFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the pattern in place, so it must be a writable array; m_dir keeps a
        // copy beyond this function. The path is absolute, which ProfilePath requires before it
        // uses XDG_CONFIG_HOME.
        char pattern[] = "/tmp/kaldera-profile-XXXXXX";
        m_dir = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    }
    void TearDown() override {
        // A test may have taken write permission from the folder, and remove_all could then not
        // delete what is in it. This runs after a skipped test as well.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    std::string Path() const { return m_dir + "/KALDERA.INI"; }
    // Binary mode here and in Read, so that line endings and a byte-order mark are compared as
    // they are on disk. The temporary stream closes at the end of the statement, before the
    // profile calls open the file.
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(Path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string m_dir;
};

} // namespace

// Scanning stops at the first character that is no digit, so "4.9" gives 4. The two long numbers
// saturate to the ends of the int range; the lower one is written as a subtraction because
// 2147483648 does not fit an int literal.
TEST(ProfileText, LeadingDecimalNumber) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"3", 3},
                 {"  42abc", 42},
                 {"-7", -7},
                 {"+5", 5},
                 {"abc", 0},
                 {"", 0},
                 {"4.9", 4},
                 {"99999999999999", 2147483647},
                 {"-99999999999999", -2147483647 - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(profile_text::LeadingInt(c.value), c.expected) << c.value;
    }
}

TEST(ProfileText, NamesMatchWithoutRegardToCaseAndBlanks) {
    const std::string text =
        "; settings\n[Color Section]\n color item = 3\n[PRINT SECTION]\nPRINT ITEM=700\n";
    // The blanks around "color item" and its value in the text are trimmed, and both names differ
    // in case from the ones asked for.
    EXPECT_EQ(profile_text::FindValue(text, "COLOR SECTION", "COLOR ITEM"), "3");
    EXPECT_EQ(profile_text::FindValue(text, "print section", "print item"), "700");
    // The key exists, but under the other section, so a lookup that ignored headers would fail
    // here.
    EXPECT_EQ(profile_text::FindValue(text, "COLOR SECTION", "PRINT ITEM"), std::nullopt);
    EXPECT_EQ(profile_text::FindValue(text, "NO SECTION", "COLOR ITEM"), std::nullopt);
}

TEST(ProfileText, SettingAValueKeepsEveryOtherLine) {
    const std::string text = "; my notes\r\n[COLOR SECTION]\r\nCOLOR ITEM=1\r\nOTHER=x\r\n\r\n"
                             "[Mine]\r\nkeep=me\r\n";
    // The replaced line takes the caller's spelling "Color Item" and keeps its "\r\n", since only
    // the content of the line is replaced.
    EXPECT_EQ(profile_text::SetValue(text, "color section", "Color Item", "3"),
              "; my notes\r\n[COLOR SECTION]\r\nColor Item=3\r\nOTHER=x\r\n\r\n"
              "[Mine]\r\nkeep=me\r\n");
    // A new key goes to the end of its section, before the blank line.
    EXPECT_EQ(profile_text::SetValue(text, "COLOR SECTION", "NEW", "5"),
              "; my notes\r\n[COLOR SECTION]\r\nCOLOR ITEM=1\r\nOTHER=x\r\nNEW=5\r\n\r\n"
              "[Mine]\r\nkeep=me\r\n");
    // A new section goes to the end after a blank line, in the file's line ends.
    EXPECT_EQ(profile_text::SetValue("[A]\nx=1", "PRINT SIZE", "PRINTSIZE_ITEM", "8"),
              "[A]\nx=1\n\n[PRINT SIZE]\nPRINTSIZE_ITEM=8\n");
    // With no line in the text there is nothing to separate from, so no blank line comes before
    // the header.
    EXPECT_EQ(profile_text::SetValue("", "S", "K", "v"), "[S]\nK=v\n");
}

// If the mark counted as part of the first line, that line would not start with '[', the header
// would be missed and a second section of the same name added.
TEST(ProfileText, ByteOrderMarkIsNoPartOfTheFirstLineAndStays) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string before;
        std::string after; // COLOR ITEM of COLOR SECTION set to 3
    } cases[] = {
        {"key replaced", bom + "[COLOR SECTION]\r\nCOLOR ITEM=1\r\n",
         bom + "[COLOR SECTION]\r\nCOLOR ITEM=3\r\n"},
        {"key added", bom + "[COLOR SECTION]\nOTHER=1\n",
         bom + "[COLOR SECTION]\nOTHER=1\nCOLOR ITEM=3\n"},
        {"section added", bom + "[A]\nx=1\n", bom + "[A]\nx=1\n\n[COLOR SECTION]\nCOLOR ITEM=3\n"},
        {"mark alone", bom, bom + "[COLOR SECTION]\nCOLOR ITEM=3\n"},
    };
    for (const auto& c : cases) {
        const std::string after =
            profile_text::SetValue(c.before, "COLOR SECTION", "COLOR ITEM", "3");
        EXPECT_EQ(after, c.after) << c.name;
        // Reading the result back shows that the header after the mark is found again, also where
        // the mark was the whole text.
        EXPECT_EQ(profile_text::FindValue(after, "COLOR SECTION", "COLOR ITEM"), "3") << c.name;
    }
    EXPECT_EQ(profile_text::FindValue(cases[0].before, "COLOR SECTION", "COLOR ITEM"), "1");
}

TEST_F(ProfileFile, MissingFileGivesDefaultsAndWritingCreatesIt) {
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 0);
    EXPECT_EQ(GetPrivateProfileInt("PRINT SIZE", "PRINTSIZE_ITEM", 8, "KALDERA.INI"), 8);
    ASSERT_TRUE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "3", "KALDERA.INI"));
    ASSERT_TRUE(WritePrivateProfileString("PRINT SECTION", "PRINT ITEM", "700", "KALDERA.INI"));
    // The third write goes back to the first section: it must replace the value in place, not add
    // a second entry or disturb the section behind it.
    ASSERT_TRUE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "4", "KALDERA.INI"));
    EXPECT_EQ(Read(), "[COLOR SECTION]\nCOLOR ITEM=4\n\n[PRINT SECTION]\nPRINT ITEM=700\n");
    EXPECT_EQ(GetPrivateProfileInt("color section", "color item", 0, "KALDERA.INI"), 4);
    // Ties the fixture's own idea of the path to ProfilePath; the other file tests depend on the
    // two agreeing.
    EXPECT_EQ(ProfilePath("KALDERA.INI"), Path());
}

TEST_F(ProfileFile, MissingConfigFolderIsCreated) {
    // Two levels are missing, so the write has to create "deeper" before "deeper/config".
    setenv("XDG_CONFIG_HOME", (m_dir + "/deeper/config").c_str(), 1);
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "1", "KALDERA.INI"));
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 0, "KALDERA.INI"), 1);
}

TEST_F(ProfileFile, GarbledFileGivesDefaultsAndKeepsItsLines) {
    // The length 30 is given because the text holds a zero byte, at which a plain C string would
    // end.
    const std::string garbage =
        std::string("\x01\x02[[[\n=\n[COLOR SECTION\n\0\xff junk", 30) + "\nCOLOR ITEM=2\n";
    Write(garbage);
    // The broken header is no section, so the key under it is not found.
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 0);
    ASSERT_TRUE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "1", "KALDERA.INI"));
    const std::string after = Read();
    // The section is appended after all the old bytes, so the garbage must remain as an unchanged
    // prefix, zero byte included.
    EXPECT_EQ(after.substr(0, garbage.size()), garbage);
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 1);
}

TEST_F(ProfileFile, ReadOnlyFileIsLeftAloneAndStillRead) {
    Write("[COLOR SECTION]\nCOLOR ITEM=2\n");
    EXPECT_TRUE(ProfileFileWritable("KALDERA.INI"));
    // No skip is needed for an administrator: access may still grant writing, but a mode without
    // write bits is refused as well.
    chmod(Path().c_str(), 0444);
    EXPECT_FALSE(ProfileFileWritable("KALDERA.INI")); // known before a write is tried
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 2);
    EXPECT_FALSE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "3", "KALDERA.INI"));
    EXPECT_EQ(Read(), "[COLOR SECTION]\nCOLOR ITEM=2\n");
}

// Whether a write would be refused, told before it is tried, by the folder it would be made in.
TEST_F(ProfileFile, FolderThatTakesNoFilesIsKnownBeforeWriting) {
    EXPECT_TRUE(ProfileFileWritable("KALDERA.INI")); // a first run
    setenv("XDG_CONFIG_HOME", (m_dir + "/deeper/config").c_str(), 1);
    EXPECT_TRUE(ProfileFileWritable("KALDERA.INI")); // the write makes the folders
    std::ofstream(m_dir + "/plain") << "a file, no folder\n";
    setenv("XDG_CONFIG_HOME", (m_dir + "/plain/config").c_str(), 1);
    // The parent "plain" is a file, so looking up the path fails with ENOTDIR, not ENOENT, and
    // does not count as a missing file that a write could create.
    EXPECT_FALSE(ProfileFileWritable("KALDERA.INI"));
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "1", "KALDERA.INI"));

    setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    Write("[A]\nB=1\n");
    // The file itself stays writable. The write must fail all the same, because it makes a
    // temporary file in the folder and renames it.
    chmod(m_dir.c_str(), 0500);
    if (access(m_dir.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as a user who may write in any folder";
    }
    EXPECT_FALSE(ProfileFileWritable("KALDERA.INI"));
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "2", "KALDERA.INI"));
    EXPECT_EQ(Read(), "[A]\nB=1\n");
}

TEST_F(ProfileFile, UnreadableFileGivesDefaultsAndIsNotReplaced) {
    Write("[COLOR SECTION]\nCOLOR ITEM=2\n");
    chmod(Path().c_str(), 0);
    if (access(Path().c_str(), R_OK) == 0) {
        GTEST_SKIP() << "running as a user who may read any file";
    }
    // The default 7 differs from the stored 2, so the result shows which of the two was returned.
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 7, "KALDERA.INI"), 7);
    EXPECT_FALSE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "3", "KALDERA.INI"));
    // Read needs the permission back, or it would return an empty string.
    chmod(Path().c_str(), 0600);
    EXPECT_EQ(Read(), "[COLOR SECTION]\nCOLOR ITEM=2\n");
}

TEST_F(ProfileFile, ReplacingLeavesNoTemporaryFileAndKeepsTheMode) {
    Write("[A]\nB=1\n");
    // mkstemp creates the temporary file with mode 0600, so 0640 survives only if the write copies
    // the mode before renaming.
    chmod(Path().c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("A", "B", "2", "KALDERA.INI"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) {
        ++files;
    }
    // One entry means that the temporary file became the profile and none was left beside it.
    EXPECT_EQ(files, 1);
    struct stat info {};
    ASSERT_EQ(stat(Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(ProfileFile, DirectoryOrPipeInPlaceOfTheFileIsNoFile) {
    EXPECT_TRUE(ProfileFileReadable("KALDERA.INI")); // missing: a first run
    fs::create_directory(Path());
    // Opening a directory for reading succeeds, so it is the check for a regular file that turns
    // it away.
    EXPECT_FALSE(ProfileFileReadable("KALDERA.INI"));
    EXPECT_FALSE(ProfileFileWritable("KALDERA.INI"));
    EXPECT_EQ(GetPrivateProfileInt("A", "B", 5, "KALDERA.INI"), 5);
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "2", "KALDERA.INI"));
    // A named pipe nobody writes to: no file either, and reading it does not wait.
    fs::remove(Path());
    // A blocking open of a pipe for reading would wait for a writer, and the test would hang
    // instead of failing.
    ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
    EXPECT_FALSE(ProfileFileReadable("KALDERA.INI"));
    EXPECT_EQ(GetPrivateProfileInt("A", "B", 5, "KALDERA.INI"), 5);
}

TEST_F(ProfileFile, NamesThatWouldBreakTheFileAreRefused) {
    EXPECT_FALSE(WritePrivateProfileString("A]\n[B", "K", "1", "KALDERA.INI"));
    EXPECT_FALSE(WritePrivateProfileString("A", "K=V", "1", "KALDERA.INI"));
    // Written as it is, this value would end its line and begin a section X.
    EXPECT_FALSE(WritePrivateProfileString("A", "K", "1\n[X]", "KALDERA.INI"));
    EXPECT_FALSE(WritePrivateProfileString("", "K", "1", "KALDERA.INI"));
    // Names and value are checked before the file is opened, so the refused calls must not even
    // create it.
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(ProfileFile, ByteOrderMarkedFileIsReadAndKeepsItsMark) {
    Write("\xEF\xBB\xBF[COLOR SECTION]\r\nCOLOR ITEM=1\r\n");
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 1);
    ASSERT_TRUE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "2", "KALDERA.INI"));
    EXPECT_EQ(Read(), "\xEF\xBB\xBF[COLOR SECTION]\r\nCOLOR ITEM=2\r\n");
}

TEST_F(ProfileFile, LargeFileIsReadAndUpdatedWithEverythingElseKept) {
    // Several mebibytes of the user's own lines around the program's sections.
    std::string notes;
    // One copy of notes passes 1 MiB and the text holds two, far more than the 64 KiB that
    // ReadFile takes per read. The running number makes the lines differ, so a lost or repeated
    // chunk would show.
    for (int i = 0; notes.size() < (1u << 20); ++i) {
        notes += "; note " + std::to_string(i) + " of a long file kept by its user\n";
    }
    const std::string before = notes + "[COLOR SECTION]\nCOLOR ITEM=3\n\n[Mine]\n" + notes +
                               "[PRINT SIZE]\nPRINTSIZE_ITEM=5\n";
    Write(before);
    EXPECT_TRUE(ProfileFileReadable("KALDERA.INI"));
    EXPECT_EQ(GetPrivateProfileInt("COLOR SECTION", "COLOR ITEM", 0, "KALDERA.INI"), 3);
    EXPECT_EQ(GetPrivateProfileInt("PRINT SIZE", "PRINTSIZE_ITEM", 0, "KALDERA.INI"), 5);
    ASSERT_TRUE(WritePrivateProfileString("COLOR SECTION", "COLOR ITEM", "4", "KALDERA.INI"));
    ASSERT_TRUE(WritePrivateProfileString("PRINT SECTION", "PRINT ITEM", "700", "KALDERA.INI"));
    std::string expected = before;
    // Only the one digit differs. PRINT SECTION does not exist yet, so it is expected at the very
    // end after a blank line.
    expected.replace(notes.size(), std::string("[COLOR SECTION]\nCOLOR ITEM=3").size(),
                     "[COLOR SECTION]\nCOLOR ITEM=4");
    expected += "\n[PRINT SECTION]\nPRINT ITEM=700\n";
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of over 2 MiB on
    // failure.
    EXPECT_TRUE(Read() == expected) << "the file's other lines changed";
}

TEST_F(ProfileFile, TemporaryFilesOfWritersThatAreGoneAreRemoved) {
    // A process that has ended, and one that runs (the test's own parent).
    const pid_t child = fork();
    // _exit ends the child at once, without running the test program's exit handlers or flushing
    // its buffers a second time.
    if (child == 0) {
        _exit(0);
    }
    ASSERT_GT(child, 0);
    // The child must be reaped: until then its process id still exists, kill(pid, 0) succeeds and
    // the writer would count as running.
    waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    // The parent's id is used, not the test's own, because IsRunning accepts its own id without
    // asking the system.
    const std::string running = std::to_string(getppid());
    // The earlier form names no writer: its files go once they have not changed for a minute.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const auto fresh = fs::file_time_type::clock::now() - std::chrono::seconds(5);
    // A file naming a dead writer goes even when fresh, as its age is not looked at. The near
    // misses stay: a suffix, a non-digit in the id, another base name, five or seven characters, a
    // '-' among the six, or no dot before them. "q7Zk2P" goes because its digits keep it from
    // reading as a word; "Before" has a single leading capital and stays.
    const struct {
        std::string name;
        bool removed;
        fs::file_time_type modified;
    } files[] = {
        {"KALDERA.INI.writing-" + gone + "-a1B2c3", true, fresh},
        {"KALDERA.INI.writing-" + running + "-a1B2c3", false, fresh},
        {"KALDERA.INI.writing-" + gone + "-a1B2c3.mine", false, fresh},
        {"KALDERA.INI.writing-x" + gone + "-a1B2c3", false, fresh},
        {"OTHER.INI.writing-" + gone + "-a1B2c3", false, fresh},
        {"KALDERA.INI.q7Zk2P", true, old},
        {"KALDERA.INI.x9wQ3a", false, fresh}, // perhaps being written now
        {"KALDERA.INI.backup", false, old},   // a word: the user's own file
        {"KALDERA.INI.BACKUP", false, old},
        {"KALDERA.INI.Before", false, old},
        {"KALDERA.INI.q7Zk2", false, old},
        {"KALDERA.INI.q7Zk2P1", false, old},
        {"KALDERA.INI.q7-k2P", false, old},
        {"KALDERA.INIaq7Zk2P", false, old},
        {"OTHER.INI.q7Zk2P", false, old},
    };
    for (const auto& f : files) {
        const std::string path = m_dir + "/" + f.name;
        std::ofstream(path) << "[COLOR SECTION]\n";
        // Set after the stream has closed, since writing the content would itself renew the time.
        fs::last_write_time(path, f.modified);
    }
    Write("[COLOR SECTION]\nCOLOR ITEM=1\n");
    RemoveStaleTemporaryFiles("KALDERA.INI");
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(m_dir + "/" + f.name), !f.removed) << f.name;
    }
    // The profile shares the prefix of the removed files, so it is checked that it survives with
    // its content.
    EXPECT_EQ(Read(), "[COLOR SECTION]\nCOLOR ITEM=1\n");
}
