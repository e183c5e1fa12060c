/*
 * Checks the list of installed data files as plain text: the folders are made up and the results
 * are compared as strings, so the order counts and the ".." after the program's folder stays in
 * the path.
 */
#include "DataFileSearch.h"

#include <gtest/gtest.h>

using ktutor::InstalledDataFiles;
using ktutor::TDataFolders;

TEST(DataFileSearch, ProgramsPrefixThenTheUsersThenTheSystemsDataFolders) {
    struct Case {
        const char* name;
        TDataFolders folders;
        std::vector<std::string> expected;
    };
    // In the last case the empty program folder, the relative "data" and "home" and the first two
    // parts of "share::/usr/share" all drop out, which leaves one path. An entry that ends in a
    // slash, such as "/b/", gets no second one.
    const Case cases[] = {
        {"nothing set",
         {"/opt/k/bin", std::nullopt, std::nullopt, std::nullopt},
         {"/opt/k/bin/../share/ktutor/KTUTOR.DAT", "/usr/local/share/ktutor/KTUTOR.DAT",
          "/usr/share/ktutor/KTUTOR.DAT"}},
        {"home gives the user's folder",
         {"/usr/bin", std::nullopt, "/home/ann", std::nullopt},
         {"/usr/bin/../share/ktutor/KTUTOR.DAT", "/home/ann/.local/share/ktutor/KTUTOR.DAT",
          "/usr/local/share/ktutor/KTUTOR.DAT", "/usr/share/ktutor/KTUTOR.DAT"}},
        {"the variables replace the defaults",
         {"/usr/bin", "/data/me", "/home/ann", "/a:/b/"},
         {"/usr/bin/../share/ktutor/KTUTOR.DAT", "/data/me/ktutor/KTUTOR.DAT",
          "/a/ktutor/KTUTOR.DAT", "/b/ktutor/KTUTOR.DAT"}},
        {"empty variables count as unset",
         {"/usr/bin", "", "/home/ann", ""},
         {"/usr/bin/../share/ktutor/KTUTOR.DAT", "/home/ann/.local/share/ktutor/KTUTOR.DAT",
          "/usr/local/share/ktutor/KTUTOR.DAT", "/usr/share/ktutor/KTUTOR.DAT"}},
        {"relative and empty entries are ignored",
         {"", "data", "home", "share::/usr/share"},
         {"/usr/share/ktutor/KTUTOR.DAT"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledDataFiles(c.folders, "../share/ktutor"), c.expected) << c.name;
}
