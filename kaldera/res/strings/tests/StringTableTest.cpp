/*
 * Checks the string table through its public functions: exact texts, presence of whole groups of
 * ids, the answer for unknown ids, the lifetime of loaded texts and the order of the entries. The
 * tests only read constant data, so they need no set-up and can run in any order.
 */
#include "StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringTable, TextsComeBackExactlyById) {
    struct Case {
        unsigned id;
        const char* text;
    };
    // The texts are expected letter for letter, with spellings such as "Crammer's" and
    // "trigometry", so rewording an entry listed here means changing it in both places.
    const Case cases[] = {
        {2, "KALDERA Windows Application\nZRV\nZRV Document"},
        {IDS_OVERFLOWED, "Overflowed!"},
        {IDS_NO_SOLUTIONS, "No Solutions!"},
        {IDS_UNDEFINED, "Undefined!"},
        {7, "'a' limit cannot be greater than 'b' limit"},
        {18, "The matrices cannot be performed with selected operation"},
        {24, "Crammer's Rule"},
        {28, "Chain's Rule"},
        {31, "Linear Equation Solving"},
        {36, "PRINT SIZE"},
        {37, "PRINTSIZE_ITEM"},
        {32781, "Solving trigometry function (Cosine,Sine,Tan)"},
        {32787, "Change graph coordinates - Grid, Scale..."},
        {32795, "A predefined pattern background"},
        {57345, "For Help, press F1"},
        {57667, "Display instructions about how to use help"},
        {59139, "SCRL"},
    };
    // EXPECT lets the loop go on after a mismatch, and the id in the message tells which case
    // failed.
    for (const Case& c : cases) {
        EXPECT_STREQ(LoadResString(c.id), c.text) << "id " << c.id;
    }
}

// Both ends are included, so this covers 36 ids without a gap.
TEST(StringTable, EveryIdFromTwoToThirtySevenIsPresent) {
    for (unsigned id = 2; id <= 37; ++id) {
        EXPECT_TRUE(HasResString(id)) << "id " << id;
        // Presence alone would let an entry with an empty text through.
        EXPECT_STRNE(LoadResString(id), "") << "id " << id;
    }
}

TEST(StringTable, EveryMenuCommandOfTheMainMenuHasItsPrompt) {
    // This list is kept by hand: a new command is covered only once its id is added here.
    const unsigned commands[] = {32768, 32769, 32770, 32771, 32772, 32775, 32776, 32777,
                                 32778, 32781, 32782, 32783, 32784, 32785, 32786, 32787,
                                 32791, 32792, 32793, 32794, 32795, 32796, 32797, 32798,
                                 32799, 57606, 57664, 57665, 57666, 57667};
    for (unsigned id : commands) {
        EXPECT_TRUE(HasResString(id)) << "command " << id;
    }
}

TEST(StringTable, UnknownIdGivesEmptyTextNotNull) {
    // Misses on every side: 0 and 1 lie before the first entry, 38 and 32773 in gaps, and the last
    // two beyond 59139, where the search runs to the end of the table.
    for (unsigned id : {0u, 1u, 38u, 32773u, 65535u, 4000000000u}) {
        const char* text = LoadResString(id);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "");
        EXPECT_FALSE(HasResString(id));
    }
}

// Both texts are read only after both loads, so a single buffer shared between calls would fail
// here.
TEST(StringTable, TwoTextsLoadedInTurnStayValidTogether) {
    const char* first = LoadResString(IDS_QUADRATIC_TITLE);
    const char* second = LoadResString(IDS_OVERFLOWED);
    EXPECT_EQ(std::string(first) + "/" + second, "Quadratic Equation/Overflowed!");
}

TEST(StringTable, EntriesAreStrictlyAscending) {
    const auto entries = StringTableEntries();
    // The loop below starts at 1 and would pass without a single comparison on an empty table.
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        // Strictly less, so a duplicate id fails here although the compile-time check accepts it.
        EXPECT_LT(entries[i - 1].id, entries[i].id);
    }
}

} // namespace
