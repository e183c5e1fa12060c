// Random input for every keyword: each run must end by itself with 0, 1 or a run-time error
// number, never by a crash, a sanitizer report or a hang (the kill timer is only a guard).
#include "support/ProcessRunner.h"

#include <cctype>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using ksolve::test::RunProcess;

const char* const Keywords[] = {"CRAMER2", "CRAMER3", "QUAD", "LINEAR",  "HELP",     "POLY",
                                "FTOC",    "CTOF",    "CTOK", "STAT",    "CHAIN",    "TAN",
                                "SIN",     "COS",     "LOG",  "ECPARAL", "ECSERIES", "EES",
                                "ERESON",  "RTOP",    "PTOR", "AMORT",   "nothing"};

// Tokens that reach the interesting branches: zeros, limits, huge and tiny values.
const char* const Interesting[] = {
    "0",     "1",      "-1",    "2",    "5",       "6",    "100",    "101",   "500",   "501",
    "32767", "-32768", "32768", "1e38", "-1.7e38", "1e39", "1e-38",  "3e-39", "1e-45", "2.5",
    "-0",    ".5",     "5.",    "1e",   "abc",     "--1",  "1e4000", "0.001", "-3",    "9999"};

std::string RandomInput(std::mt19937& random) {
    std::string input;
    const int pieces = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < pieces; ++i) {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0: { // raw bytes, any value
            const int length = std::uniform_int_distribution<int>(1, 30)(random);
            for (int j = 0; j < length; ++j) {
                input.push_back(
                    static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
            }
            break;
        }
        case 1:
            input += std::to_string(std::uniform_int_distribution<int>(-40000, 40000)(random));
            break;
        case 2: {
            std::uniform_real_distribution<double> mantissa(-10, 10);
            input += std::to_string(mantissa(random)) + "e" +
                     std::to_string(std::uniform_int_distribution<int>(-45, 40)(random));
            break;
        }
        default:
            input += Interesting[std::uniform_int_distribution<std::size_t>(
                0, std::size(Interesting) - 1)(random)];
            break;
        }
        input += std::uniform_int_distribution<int>(0, 2)(random) == 0 ? "\n" : " ";
    }
    // End the input early, at a random byte.
    input.resize(std::uniform_int_distribution<std::size_t>(0, input.size())(random));
    return input;
}

// "nan" or "inf" as a word of its own, as printf would spell a non-number.
bool ShowsNonNumber(const std::string& output) {
    for (const char* word : {"nan", "inf", "NAN", "INF"}) {
        for (std::size_t at = output.find(word); at != std::string::npos;
             at = output.find(word, at + 1)) {
            const bool letterBefore =
                at > 0 && std::isalpha(static_cast<unsigned char>(output[at - 1]));
            const bool letterAfter =
                at + 3 < output.size() && std::isalpha(static_cast<unsigned char>(output[at + 3]));
            if (!letterBefore && !letterAfter) {
                return true;
            }
        }
    }
    return false;
}

bool IsExpectedStatus(int status) {
    return status == 0 || status == 1 || status == 200 || status == 205 || status == 207;
}

// One suite per keyword, so that the keywords' runs go side by side; each keyword draws its
// inputs from a seed of its own.
class FuzzKeyword : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzKeyword, EndsCleanlyOnRandomInput) {
    const std::string keyword = GetParam();
    std::seed_seq seed(keyword.begin(), keyword.end());
    std::mt19937 random(seed);
    constexpr int RunsPerKeyword = 40;
    for (int run = 0; run < RunsPerKeyword; ++run) {
        const std::string input = RandomInput(random);
        const char* locale = run % 2 == 0 ? "LC_ALL=C.UTF-8" : "LC_ALL=C";
        const auto result = RunProcess(KSOLVE_BINARY, {keyword}, input, {locale}, 5000);
        ASSERT_FALSE(result.timedOut) << "run " << run;
        ASSERT_EQ(result.signal, 0) << "run " << run;
        ASSERT_TRUE(IsExpectedStatus(result.status))
            << "run " << run << " ended with " << result.status;
        if (result.status >= 200) {
            const std::string line = "Runtime error " + std::to_string(result.status) + " at ";
            EXPECT_NE(result.output.find(line), std::string::npos) << "run " << run;
        }
        EXPECT_FALSE(ShowsNonNumber(result.output)) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Keywords, FuzzKeyword, ::testing::ValuesIn(Keywords),
                         [](const ::testing::TestParamInfo<const char*>& keyword) {
                             return std::string(keyword.param);
                         });

} // namespace
