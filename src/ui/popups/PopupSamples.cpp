// The general popups, the loading cover and the toast.
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/gallery/Gallery.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/popups/PopupFirstOpen.h"
#include "ui/popups/PopupNewItem.h"
#include "ui/popups/PopupProfile.h"
#include "ui/popups/PopupQuit.h"
#include "ui/popups/PopupRating.h"
#include "ui/popups/PopupSetting.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"
#include "ui/toast/Toast.h"

namespace Kavri {

namespace {

// Writes the sample values into the shared player record before Show, so the popup opens with them
// already there. The name is filled in for both samples; what tells a first naming from an
// existing profile is the flag alone.
void ShowProfile(bool hasName) {
    PlayerSecret& player = IDataExt::PlayerData();
    player.playerInfo.name = "Captain Fizz";
    player.hasSetProfileName = hasName;
    player.firstTryWins = 19;
    player.streakCupWins = 2;
    Screen<PopupProfile>()->Show();
}

/// With lives, the question is about the one that quitting costs; the streak's page is the ladder's sample.
void ShowQuitQuestion() {
    // The flag is set before Show, so the popup finds a life to ask about. The empty action stands
    // where PopupSetting hands over its real quit or retry, so confirming in the gallery leaves no
    // level.
    IDataExt::Game().isHaveLive = true;
    Screen<PopupConfirmQuit>()->Show([] {});
}

void AddCoverSamples(Samples& samples) {
    for (const bool isMain : {true, false}) {
        // The lambda copies isMain, because it is stored in the list and the loop variable is gone
        // once the pass ends.
        samples.push_back({.name = isMain ? "ScreenLoading" : "ScreenLoading.Switch",
                           .show = [isMain] { Screen<ScreenLoading>()->ShowLoading(2, isMain, false); },
                           .staysUp = true});
    }
}

// A page's type number is its place in the list: the plain page is 0, ".Block" is 1 and ".Blind"
// is 8. The names must therefore follow the order of TypeNewItem's values, and a page put in the
// middle raises the number of each page after it.
void AddObstacleSamples(Samples& samples) {
    int type = 0;
    for (const char* page : {"", ".Block", ".Frozen", ".LockBox", ".Tag", ".Tray", ".Carpet", ".Spawn", ".Blind"}) {
        // The capture is worked out while the lambda is made, not when the sample is shown, so
        // each sample keeps its own number while the counter moves on.
        samples.push_back({fmt::format("PopupNewItem{}", page), Stage::Level,
                           [type = TypeNewItem{type++}] { Screen<PopupNewItem>()->InitTypeNewItem(type).Show(); }});
    }
}

}  // namespace

void AddPopupSamples(Samples& samples) {
    AddCoverSamples(samples);
    // The inner callback asks for the popup again when it runs, so it holds no reference to it.
    samples.push_back({"PopupFirstOpen", Stage::Home,
                       [] { Screen<PopupFirstOpen>()->ShowWithCallBack([] { Screen<PopupFirstOpen>()->Hide(); }); }});
    samples.push_back({"PopupSetting", Stage::Home, [] { Screen<PopupSetting>()->Show(); }});
    // ActiveBtnQuit has to come before Show, which uses the flag up. The plain PopupSetting sample
    // therefore gets the home buttons even if it is shown after this one.
    samples.push_back({"PopupSetting.InLevel", Stage::Level, [] { Screen<PopupSetting>()->ActiveBtnQuit().Show(); }});
    samples.push_back({"PopupProfile", Stage::Home, [] { ShowProfile(true); }});
    samples.push_back({"PopupProfile.FirstName", Stage::Home, [] { ShowProfile(false); }});
    samples.push_back({"PopupRating", Stage::Level, [] { Screen<PopupRating>()->Show(); }});
    samples.push_back({"PopupConfirmQuit", Stage::Level, ShowQuitQuestion});
    samples.push_back({"PopupQuit", Stage::Level, [] { Screen<PopupQuit>()->Show(); }});
    // The amounts cover the different forms of RewardCellText: gold is a bare number, Undo and
    // AddTube take an "x", and UnlimitedLive is in seconds, so 5400 is an hour and a half.
    samples.push_back({"PopupRewardItem", Stage::Home, [] {
                           Screen<PopupRewardItem>()
                               ->SetResource({DataReward(ResourceType::Gold, 250), DataReward(ResourceType::Undo, 2),
                                              DataReward(ResourceType::UnlimitedLive, 5400),
                                              DataReward(ResourceType::AddTube, 1)})
                               .Show();
                       }});
    samples.push_back({.name = "PopupRewardItem.Chest",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               Screen<PopupRewardItem>()
                                   ->SetResource(
                                       {DataReward(ResourceType::Gold, 500), DataReward(ResourceType::Shuffle, 3)},
                                       {.isChest = true, .skin = "3"})
                                   .Show();
                           },
                       .seconds = 3});
    samples.push_back({"PopupRewardItem_SRAx2", Stage::Home, [] {
                           Screen<PopupRewardItem_SRAx2>()
                               ->SetResource({DataReward(ResourceType::Gold, 120)}, true, true, 2)
                               .AddX2CallBack([] {})
                               .Show();
                       }});
    samples.push_back({"ToastNotify", Stage::Home, [] { Pool::Get<ToastGroup>()->Notify()->ShowAdsNotReady(); }});
    AddObstacleSamples(samples);
}

}  // namespace Kavri
