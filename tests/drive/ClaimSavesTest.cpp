// Every claim that pays, taken as a player takes it: no frame of it writes two saves. A kill can land inside a frame,
// between two of its saves, and must find each claim marked, paid and its cards drawn together, or not at all.
#include <map>

#include "kills/Claims.h"
#include "platform/Files.h"
#include "platform/SaveFlushes.h"
#include "support/Scenario.h"

namespace {

class ClaimSaves : public Scenario, public testing::WithParamInterface<size_t> {};

TEST_P(ClaimSaves, NoFrameOfTheClaimWritesTwoSaves) {
    const kills::Claim& claim = kills::Claims().at(GetParam());
    if (!claim.remote.empty()) {
        std::filesystem::create_directories(options.device.dataFolder);
        ASSERT_TRUE(platform::WriteFile(options.device.dataFolder / "remote.json", claim.remote));
    }
    Start();
    kills::ClaimRunner(*harness, true).Run(claim.save);
    Restart();
    kills::ClaimRunner runner(*harness, true);
    runner.Run(claim.reach);

    std::map<int64_t, int> savesByFrame;
    platform::ListenToFlushes([&savesByFrame](const platform::KeyValueStore&, bool written) {
        if (written) ++savesByFrame[engine::Time::Frame()];
    });
    runner.Run(claim.take);
    platform::ListenToFlushes({});

    EXPECT_FALSE(savesByFrame.empty()) << "taking it saved nothing";
    for (const auto& [frame, saves] : savesByFrame) EXPECT_EQ(saves, 1) << "frame " << frame;
}

std::string ClaimName(const testing::TestParamInfo<size_t>& info) {
    std::string name = kills::Claims().at(info.param).name;
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryClaimThatPays, ClaimSaves, testing::Range<size_t>(0, kills::Claims().size()), ClaimName);

}  // namespace
