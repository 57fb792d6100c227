/*
 * Loads the encrypted package through the running game, once as shipped and then missing or
 * spoilt. Loading happens in the frames after Start, so each test waits before it checks anything.
 */
#include "engine/Engine.h"
#include "platform/Files.h"
#include "services/assets/EncryptedAsset.h"
#include "services/assets/EncryptedAssetModule.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

using AssetPackage = Scenario;

TEST_F(AssetPackage, TheShippedOneOpensAndHoldsTheLevels) {
    Start();
    WaitUntil([] { return EncryptedAssetModule::IsLoaded(); }, 5);
    const auto level = EncryptedAssetModule::LoadAsset("level_1.txt");
    ASSERT_TRUE(level);
    EXPECT_NE(level->find("\"B\""), std::string::npos) << *level;
    // A name that the package does not hold gives an empty result and not a failure.
    EXPECT_FALSE(EncryptedAssetModule::LoadAsset("level_0.txt"));
}

TEST_F(AssetPackage, AMissingOrSpoiltOneIsShownAndEndsTheGameInFailure) {
    const auto spoilt = folder.Path() / "spoilt.encr";
    ASSERT_TRUE(platform::WriteFile(spoilt, std::string(4000, 'q')));
    for (const auto& file : {folder.Path() / "missing.encr", spoilt}) {
        Start();
        // The path has to be set after Start and before the first wait, because the frames of that
        // wait load the file.
        engine::PerWorld<EncryptedAsset>().file = file;
        const LogCapture errors;
        Wait(2);
        EXPECT_TRUE(errors.Contains(file.filename().string())) << file;
        EXPECT_TRUE(ShowsText("Fizzora cannot start")) << file;
        // The message stays up for a while before the game quits by itself, hence the longer
        // limit.
        EXPECT_TRUE(harness->WaitUntil([&] { return harness->App().HasQuit(); }, 20)) << file;
        EXPECT_NE(harness->App().ExitCode(), 0) << file;
    }
}

}  // namespace
}  // namespace Kavri
