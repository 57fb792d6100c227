/*
 * Runs the game twice from a new install with the same seed and commands, and compares the
 * pictures byte by byte. Anything that depends on real time or on chance outside the seed would
 * show up as a difference.
 */
#include "platform/Files.h"
#include "support/Scenario.h"

namespace {

using Repeat = Scenario;

/// The pictures of one run from a new install: the loading cover, and a popup as it opens.
std::vector<std::string> Pictures(drive::Harness& harness, const std::filesystem::path& folder) {
    std::vector<std::string> pictures;
    const auto shoot = [&] {
        // Both runs use the names 0.png and 1.png, so the second overwrites the first. The
        // comparison therefore works on the contents read into memory.
        const auto file = folder / fmt::format("{}.png", pictures.size());
        harness.Shot(file);
        pictures.push_back(platform::ReadFile(file).value_or(""));
    };
    harness.Wait(0.35);
    shoot();
    harness.Wait(1.5);
    harness.Run("show PopupSetting");
    harness.Wait(0.05);
    shoot();
    return pictures;
}

TEST_F(Repeat, TheSameSeedAndCommandsGiveTheSamePictures) {
    options.device.seed = 11;
    Start();
    const auto first = Pictures(*harness, folder.Path());
    // The first game has to be gone before its data folder is removed.
    harness.reset();
    std::filesystem::remove_all(options.device.dataFolder);
    Start();
    const auto second = Pictures(*harness, folder.Path());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // A picture that could not be read is an empty string, and two of those would compare as
        // equal.
        EXPECT_GT(first[i].size(), 1000U) << i;
        EXPECT_TRUE(first[i] == second[i]) << "picture " << i << " differs";
    }
}

}  // namespace
