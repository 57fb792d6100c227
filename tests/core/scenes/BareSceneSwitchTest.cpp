#include <gtest/gtest.h>

#include "core/Kavri.h"
#include "core/scenes/SceneController.h"
#include "platform/Device.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

/// A switch between two empty scenes, with stand-ins for the screens that the core does not know.
class BareSceneSwitch : public testing::Test {
protected:
    BareSceneSwitch() {
        const SceneController::Scenes scenes{{"A", [] { return Group(); }}, {"B", [] { return Group(); }}};
        switcher = &Spawn<SceneController>(
            nullptr, scenes,
            SceneController::SwitchScreens{.isCoverComingUp = [this] { return coverFrames-- > 0; },
                                           .afterSceneFilled = [this] { heard += "screens "; }});
        TheWorld().sceneLoaded.Subscribe(TheWorld().Root(),
                                         [this](const std::string& name) { heard += "loaded:" + name + " "; });
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) world.Step(1.0 / 60);
    }
    bool IsLoaded(std::string_view scene) const { return static_cast<bool>(TheWorld().FindScene(scene)); }

    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    Ref<SceneController> switcher;
    int coverFrames = 0;
    std::string heard;
};

TEST_F(BareSceneSwitch, TheOldSceneWaitsForTheCoverAndTheScreensAreCollectedOnceTheNewOneIsAnnounced) {
    coverFrames = 3;
    switcher->RunWithScene("A", [this] { heard += "action "; });
    Step(3);
    EXPECT_FALSE(IsLoaded("A")) << "the cover is still coming up";
    Step(3);
    EXPECT_TRUE(IsLoaded("A"));
    // The world announces the scene as it is loaded, empty, and the switch again once it is filled.
    EXPECT_EQ(heard, "loaded:A loaded:A screens action ");

    // A cover held by a paused clock is waited for only so long.
    heard.clear();
    coverFrames = 1000;
    switcher->RunWithScene("B", [this] { heard += "action "; });
    Step(25);
    EXPECT_TRUE(IsLoaded("A"));
    Step(15);
    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_TRUE(IsLoaded("B"));
    EXPECT_EQ(heard, "loaded:B loaded:B screens action ");
}

}  // namespace
}  // namespace Kavri
