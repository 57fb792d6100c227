/*
 * Ties the race to the home screen and to the level ends. OnGameOver hands a result to the
 * controller while a race is active, and IsNeedToGoHome decides whether a win leads home and may
 * leave a flag on the play group. CheckHomeIcons takes that flag back and plays the icon's rise,
 * and the step added to the home chain opens the popup when the saved record asks for it.
 */
#include "leaderboards/mountain_race/MountainRaceFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "leaderboards/mountain_race/MountainRaceController.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "leaderboards/mountain_race/PopupMountainRace.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

void AddMountainRaceSamples(std::vector<Sample>& samples);

namespace {

constexpr float kPulse = 0.85f;
constexpr float kPulseSeconds = 0.1f;

Ref<MountainRaceController> Race() {
    return Controllers::Get<MountainRaceController>();
}

/// Opens the popup while the race asks for it and runs.
engine::Routine ShowRace(std::shared_ptr<HomePass> pass) {
    MountainRaceRecord& saved = PlayerPart<MountainRaceRecord>();
    const Ref<PopupMountainRace> popup = Screen<PopupMountainRace>();
    if (!IDataExt::Game().isHaveMountainRace || !saved.mountainRaceNeedShowPopup || !saved.mountainRaceEventActive ||
        !popup) {
        co_return;
    }
    // Cleared before the popup opens, so the same request does not open it twice.
    saved.mountainRaceNeedShowPopup = false;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    const HomeSignal closed;
    // The popup runs this callback once when it hides; the home chain stays at the co_await below
    // until then.
    popup->AddCallBack(closed.Raise()).Show();
    pass->Shows();
    co_await closed.Raised();
}

}  // namespace

void MountainRaceFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.right.push_back(Make<MountainRaceHomeIcon>().Inactive().Bind(homeIcon));
}

void MountainRaceFeature::CheckHomeIcons(Node& /*home*/) {
    if (!homeIcon) return;
    homeIcon->CheckState();
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    if (!play || !play->isShowAnimUpMountainRace) return;
    // Taken down before the icon is tested, so a hidden icon uses the flag up too and no late rise
    // plays.
    play->isShowAnimUpMountainRace = false;
    if (!homeIcon->GetNode().IsActiveSelf()) return;
    // The callback keeps its own reference and tests it again, as it runs only after the effect.
    const Ref<MountainRaceHomeIcon> icon = homeIcon;
    homeIcon->DoEffectFuelUpIcon([icon] {
        if (!icon) return;
        IDataExt::PlayerData().Vibrate(HapticType::Selection);
        Node& node = icon->GetNode();
        Sequence(node).Append(Tween(node).ScaleTo(kPulse, kPulseSeconds)).Append(Tween(node).ScaleTo(1, kPulseSeconds));
    });
}

void MountainRaceFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("mountain race", ShowRace, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupMountainRace>()}; });
}

void MountainRaceFeature::OnGameOver(bool isVictory) {
    const Ref<MountainRaceController> race = Race();
    // A level end counts only for an active race and from the unlock level on.
    if (!race || !IDataExt::Game().isHaveMountainRace || !PlayerPart<MountainRaceRecord>().mountainRaceEventActive ||
        IDataExt::PlayerData().level < MountainRaceController::config().levelUnlock) {
        return;
    }
    if (isVictory) {
        race->OnWinLevel();
    } else {
        race->OnLoseLevel();
    }
}

bool MountainRaceFeature::IsNeedToGoHome() {
    const Ref<MountainRaceController> race = Race();
    // A bot at the top stops the trip home, even when the popup is due.
    if (!race || !IDataExt::Game().isHaveMountainRace || IDataExt::Game().gameMode != GameMode::Normal ||
        race->IsAnyBotTop1()) {
        return false;
    }
    const MountainRaceRecord& saved = PlayerPart<MountainRaceRecord>();
    const int levelUnlock = MountainRaceController::config().levelUnlock;
    const int level = IDataExt::PlayerData().level;
    const bool isGoingHome = saved.mountainRaceNeedShowPopup || level == levelUnlock ||
                             (saved.mountainRaceEventActive && !saved.mountainRaceAllStagesComplete);
    // Strictly above the unlock level: with an unlock at 10, level 10 goes home without the rise
    // and level 11 with it.
    if (isGoingHome && level > levelUnlock) {
        if (const Ref<GamePlayGroup> play = IDataExt::GamePlay()) play->isShowAnimUpMountainRace = true;
    }
    return isGoingHome;
}

void MountainRaceFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<MountainRaceController>());
}

void MountainRaceFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    MountainRaceController::AddCheatCode(panel);
}

void MountainRaceFeature::AddSamples(std::vector<Sample>& samples) {
    AddMountainRaceSamples(samples);
}

}  // namespace Kavri
