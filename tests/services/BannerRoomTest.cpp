// With the banner switched on, the level keeps the banner's room clear at every shape of screen.
#include "engine/Engine.h"
#include "platform/Window.h"
#include "play/screens/ButtonHelper.h"
#include "play/screens/ScreenInGame.h"
#include "support/Scenario.h"
#include "ui/ads/ScreenAdBanner.h"

namespace {

using namespace Kavri;

class BannerRoomTest : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    // The viewport and the remote switch have to be set before the game starts, since the level is
    // laid out with them.
    void SetUp() override {
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        SetRemote(base::Json::Parse(R"({"FZR_Banner": {"is_apply": 1}})"));
        StartOnLevel(12);
        EnterLevel();
        Wait(2);
    }
};

TEST_P(BannerRoomTest, TheHelperButtonsAndTheirPricesStandAboveTheBanner) {
    const Ref<ScreenAdBanner> banner = Pool::Find<ScreenAdBanner>();
    ASSERT_TRUE(banner && banner->IsShow());
    // The vertical axis points up, so the banner's highest point is compared with the lowest point
    // of each button part.
    const float bannerTop = banner->GetNode().WorldRect().max.y;
    const ScreenInGame& screen = *Screen<ScreenInGame>();
    int seen = 0;
    for (const Ref<ButtonHelper>& helper : {screen.btnUndo, screen.btnShuffle, screen.btnAddTube, screen.btnKey}) {
        if (!helper->GetNode().IsActiveInTree()) continue;
        for (const Ref<Graphic>& part : helper->GetNode().GetAllInChildren<Graphic>()) {
            // Helpers that are hidden are skipped, so this count makes the test fail if there was
            // nothing to compare.
            ++seen;
            EXPECT_GE(part->GetNode().WorldRect().min.y, bannerTop) << part->GetNode().Path() << " under the banner";
        }
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerRoomTest, testing::Values("540x1260", "1080x1920", "720x960"),
                         [](const auto& info) {
                             // The separator sits at index 3 or 4 depending on the width:
                             // "540x1260" becomes "540_1260" and "1080x1920" becomes "1080_1920".
                             return std::string(info.param).replace(info.param[3] == 'x' ? 3 : 4, 1, "_");
                         });

}  // namespace
