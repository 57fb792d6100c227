#include <gtest/gtest.h>

#include "harness/Monkey.h"
#include "support/TemporaryFolder.h"

namespace {

/// A few short runs of random play, from a new install, from saves further on, and with other experiments' switches.
struct MonkeyRun {
    uint64_t seed;
    int level;
    const char* remote;
};

TEST(Monkey, ShortRunsFindNoFault) {
    const MonkeyRun runs[] = {
        {1, 0, ""},
        {2, 27, ""},
        {3, 120, ""},
        {4, 60, R"({"FZR_Apply_AB_Test": false})"},
        // Here level_110 comes up, whose last pours set off bags filling one after another for many seconds.
        {2003, 110,
         R"({"FZR_Apply_AB_Remote": ["AB_20260410_v2", "AB_20260616_v2", "AB_20260622_v4", "AB_20260701_v1",)"
         R"( "AB_20260623_v1"], "FZR_Banner": {"is_apply": 1}})"},
    };
    for (const MonkeyRun& run : runs) {
        const TemporaryFolder folder;
        drive::Monkey monkey(
            {.seed = run.seed, .actions = 600, .level = run.level, .remote = run.remote, .dataFolder = folder.Path()});
        const auto failure = monkey.Run();
        EXPECT_FALSE(failure) << *failure << "\nrepeat: fizzora-monkey " << monkey.RepeatFlags();
    }
}

/// The seed and the flags are all that a repeat is given, so a run must not depend on anything else.
TEST(Monkey, TheSameFlagsGiveTheSameRun) {
    const auto linesOf = [](const drive::MonkeyOptions& options) {
        const TemporaryFolder folder;
        drive::MonkeyOptions own = options;
        own.dataFolder = folder.Path();
        drive::Monkey monkey(own);
        const auto failure = monkey.Run();
        EXPECT_FALSE(failure) << *failure;
        return monkey.Commands();
    };
    const drive::MonkeyOptions options{
        .seed = 12, .actions = 400, .level = 45, .remote = R"({"FZR_Banner": {"is_apply": 1}})"};
    const auto first = linesOf(options);
    const auto second = linesOf(options);
    EXPECT_GT(first.size(), 400U);
    EXPECT_TRUE(first == second) << "the runs part at line "
                                 << std::ranges::mismatch(first, second).in1 - first.begin();
}

TEST(Monkey, GrowthIsTheRiseOfTheHomeScreensFloor) {
    struct Case {
        std::vector<int64_t> nodes;
        bool grows;
    };
    const Case cases[] = {
        // Taken by a run as the home screen came and went, pooled tubes and all: it swings by a thousand nodes.
        {{4300, 4142, 3523, 3452, 3559, 4334, 3657, 3449, 4106, 4102,
          4055, 4117, 4124, 3546, 2711, 4041, 4047, 3879, 4112, 3426},
         false},
        // Forty nodes kept by every level.
        {{3000, 3040, 3080, 3120, 3160, 3200, 3240, 3280, 3320, 3360, 3400, 3440, 3480, 3520, 3560, 3600}, true},
        // The same, under the swings.
        {{4000, 3040, 4100, 3120, 3160, 4200, 3240, 4300, 3320, 3360, 4400, 3440, 3480, 4500, 3560, 3600}, true},
        {{3000, 3000, 3000}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(drive::GrowsFromLevelToLevel(cases[i].nodes, 0.1, 100), cases[i].grows) << "case " << i;
    }
}

}  // namespace
