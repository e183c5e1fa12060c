#include "BufSize.h"

#include <gtest/gtest.h>

using ktutor::DecideBufSize;

TEST(BufSize, StartsAt15000) {
    EXPECT_EQ(ktutor::kInitialBufSize, 15000);
}

TEST(BufSize, FollowsTheFileSizeUpTo65520WhenMemoryIsPlenty) {
    constexpr std::uint64_t plenty = 8ull << 30;
    struct Case {
        std::uint64_t fileSize;
        std::uint16_t expected;
    };
    const Case cases[] = {{20000, 20000}, {100000, 65520}, {65520, 65520},
                          {65521, 65520}, {0, 0},          {1, 1}};
    for (const Case& c : cases) {
        const ktutor::TBufSizeDecision decision = DecideBufSize(15000, c.fileSize, plenty);
        EXPECT_EQ(decision.bufSize, c.expected) << c.fileSize;
        EXPECT_FALSE(decision.tooBig) << c.fileSize;
    }
}

TEST(BufSize, FileLargerThanFreeMemoryWarnsAndKeepsTheLimitedSize) {
    // 15000 does not fit in a 10000-byte block: the size drops to the block less 16.
    ktutor::TBufSizeDecision decision = DecideBufSize(15000, 20000, 10000);
    EXPECT_TRUE(decision.tooBig);
    EXPECT_EQ(decision.bufSize, 9984);
    // The block is large enough for 15000 but not for the file: 15000 stays.
    decision = DecideBufSize(15000, 100000, 50000);
    EXPECT_TRUE(decision.tooBig);
    EXPECT_EQ(decision.bufSize, 15000);
    // Exactly as large as the block still fits.
    decision = DecideBufSize(15000, 50000, 50000);
    EXPECT_FALSE(decision.tooBig);
    EXPECT_EQ(decision.bufSize, 50000);
    // A block of 16 bytes or less leaves no room rather than wrapping round.
    decision = DecideBufSize(15000, 100, 10);
    EXPECT_TRUE(decision.tooBig);
    EXPECT_EQ(decision.bufSize, 0);
}
