/*
 * Checks how the filter turns Escape followed by x into Alt-X. Escape is held back until the next
 * key or a timeout settles what it meant, and an empty result means there is no key to pass on.
 */
#include "textwin/TAltKeyFilter.h"

#include <gtest/gtest.h>

using namespace textwin;

TEST(TAltKeyFilter, EscapeThenXAndEightBitMetaXBothMeanAltX) {
    for (char32_t letter : {U'x', U'X'}) {
        TAltKeyFilter filter;
        EXPECT_FALSE(filter.Filter({TKey::Escape, 0}).has_value());
        const auto key = filter.Filter({TKey::Char, letter});
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->key, TKey::AltX);
    }
    // 0xF8 is x (0x78) with the eighth bit set, and 0xD8 is X (0x58) likewise.
    for (char32_t meta : {char32_t{0xF8}, char32_t{0xD8}}) {
        TAltKeyFilter filter;
        const auto key = filter.Filter({TKey::Char, meta});
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->key, TKey::AltX);
    }
}

TEST(TAltKeyFilter, LoneEscapeComesOutOnTimeoutAndOtherKeysPassThrough) {
    TAltKeyFilter filter;
    EXPECT_FALSE(filter.Timeout().has_value());
    EXPECT_FALSE(filter.Filter({TKey::Escape, 0}).has_value());
    EXPECT_TRUE(filter.Holding());
    const auto escape = filter.Timeout();
    ASSERT_TRUE(escape.has_value());
    EXPECT_EQ(escape->key, TKey::Escape);

    EXPECT_FALSE(filter.Filter({TKey::Escape, 0}).has_value());
    // A key other than x after Escape comes out as itself, and nothing stays held.
    const auto down = filter.Filter({TKey::Down, 0});
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->key, TKey::Down);
    EXPECT_FALSE(filter.Holding());

    const auto plain = filter.Filter({TKey::Char, U'x'});
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->key, TKey::Char);
}
