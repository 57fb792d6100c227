// The level screen's own life: showing it after a scene load, the title, the difficulty tag, the obstacle pages, the
// guide line, the features' meters and the star counter. Its helper buttons are in ScreenInGameHelpers.cpp.
#include "play/screens/ScreenInGame.h"
#include "core/framework/EventList.h"
#include "services/ads/BannerAdsUI.h"

#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "play/board/InGameGroup.h"
#include "play/screens/ButtonHelper.h"
#include "play/screens/PopupMoreLive.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/PopupNewItem.h"
#include "ui/popups/PopupSetting.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

/// After a level's scene has loaded, the cover stays a moment so that the board is in place when it lifts.
constexpr float kShowDelayAfterLoad = 0.75f;
// Counted from the tag's first appearance: it grows for 0.5 seconds, holds for 1, then shrinks for
// 0.5 while the dimmer fades for 0.8, so the whole show lasts about 2.3 seconds.
constexpr float kTagPopSeconds = 0.5f;
constexpr float kTagHoldSeconds = 1;
constexpr float kDimmerFadeSeconds = 0.8f;
constexpr float kDimmerAlpha = 0.9f;
constexpr float kStarPulseScale = 1.2f;
constexpr float kStarPulseSeconds = 0.1f;

}  // namespace

// Looked up afresh on each call, since the board can change under a screen that stays. It may be
// null, so callers check it.
Ref<InGameGroup> ScreenInGame::Level() {
    return Pool::Find<InGameGroup>();
}

void ScreenInGame::OnCreate() {
    ScreenUI::OnCreate();
    // The resting position, size and scale are recorded before anything changes them;
    // SetTxtGuideToOrigin and RefreshStar return to these values.
    if (txtGuide) {
        originTxtGuidePos = txtGuide->GetNode().AnchoredPosition();
        originTxtGuideSize = txtGuide->Style().size;
    }
    SetActive(groupHelper, false);
    if (objStarIcon) originStarIconScale = objStarIcon->Scale();
    // The title is right from the first frame, before the level is built under the lifting cover.
    SetLevel(PlayerData().level);
}

void ScreenInGame::OnStart() {
    ScreenUI::OnStart();
    SetEvent(btnSetting, [this] { OnClickSetting(); });
    SetEvent(btnLevelWin, [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    SetEvent(btnLevelLose, [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });
    // The helper checks guard the step into each ButtonHelper for its inner button.
    if (btnUndo) SetEvent(btnUndo->btn, [this] { OnClickUndo(); });
    if (btnShuffle) SetEvent(btnShuffle->btn, [this] { OnClickShuffle(); });
    if (btnAddTube) SetEvent(btnAddTube->btn, [this] { OnClickAddTube(); });
    if (btnKey) SetEvent(btnKey->btn, [this] { OnClickKey(); });
    if (btnAddOrder) SetEvent(btnAddOrder->btn, [this] { OnClickAddOrder(); });
}

void ScreenInGame::OnEnable() {
    ScreenUI::OnEnable();
    // Subscribed only while enabled; OnDisable cancels with the stored handle, so a disabled
    // screen does not react to scene loads.
    m_SceneLoaded = TheWorld().sceneLoaded.Subscribe(this, [this](const std::string&) { OnSceneLoaded(); });
}

void ScreenInGame::OnDisable() {
    TheWorld().sceneLoaded.Cancel(m_SceneLoaded);
    ScreenUI::OnDisable();
}

void ScreenInGame::OnSceneLoaded() {
    const Ref<GamePlayGroup> play = GamePlay();
    // The very first play shows at once, as does a scene without a GamePlayGroup flag to say
    // otherwise only when that flag is set; every other load waits 0.75 seconds.
    const float delay = play && play->isFirstTime ? 0 : kShowDelayAfterLoad;
    TweenControl::DelayCall(this, delay, [this] {
        // The parts come in once the cover has faded, so that none shows through it.
        const Ref<ScreenLoading> cover = Screen<ScreenLoading>();
        // Read before Hide, after which the cover may no longer count as shown. With no cover up,
        // the parts start without a wait.
        const float coverFade = cover && cover->IsShow() ? cover->TWEEN_TIME : 0;
        if (cover) cover->Hide();
        ShowWithAnimation(true, coverFade);
        if (Game().isHaveBannerAds) {
            // A player without ads gets the banner switched off, yet the size update below runs
            // either way.
            Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, !PlayerData().isNoAds);
            // Also lays the board out again around the banner.
            AdsController::UpdateWhiteBannerSize(false, true);
        }
    });
}

// Puts every part into its proper state first and animates afterwards, so a call without animation
// still leaves a complete screen.
void ScreenInGame::ShowWithAnimation(bool haveAnim, float startDelay) {
    ScreenUI::Show();
    UpdateHelperButtons();

    SetActive(objTutHelper, false);
    SetActive(objTutHelperKey, false);
    SetActive(streakIcon, false);
    if (const std::optional<LevelStake> stake = StakeInLevel(); stake && txtCountStreak) {
        txtCountStreak->SetText(fmt::format("{}/{}", stake->count, stake->goal));
    }
    UpdateHelperButtons();

    const Ref<InGameGroup> level = Level();
    const bool isInTutorial = level && level->isInTutorial();
    SetActive(txtLevel, true);
    SetActive(btnSetting, !isInTutorial);
    SetActive(groupHelper, ShowsHelperBar());
    // Meters and their conditions are paired by index, so both lists must keep the same order.
    for (size_t i = 0; i < meters.size(); ++i) SetActive(meters[i], !isInTutorial && m_MeterShows[i]());
    // Either switch turns the entrance off: the caller's argument, or EnableAnimShow for the
    // screen as a whole.
    if (!haveAnim || !haveAnimShow) return;

    // Each part comes in again from nothing, in its own turn.
    std::vector<AnyNode> parts{AnyNode(txtLevel), AnyNode(btnSetting), AnyNode(objStar)};
    for (const Ref<Node>& meter : meters) parts.emplace_back(meter);
    parts.emplace_back(groupHelper);
    float delay = startDelay;
    for (const AnyNode part : parts) {
        // Hidden parts are skipped but still use up their 0.08 seconds, so each part keeps its
        // turn. From a start of 0, the title comes at 0, the settings at 0.08, the star at 0.16
        // and the first meter at 0.24.
        if (part && part->IsActiveSelf()) PlayShowAnimation(part, delay);
        delay += 0.08f;
    }
}

float ScreenInGame::BannerRoom() const {
    return bannerRoom ? bannerRoom->GetNode().Size().y : 0;
}

bool ScreenInGame::ShowsHelperBar() {
    // The tutorial level has no helpers, and the daily challenge none but the time.
    return !IDataExt::Game().IsDailyChallenge() && PlayerData().level > 1;
}

// Reports where the shown meters lie. The left edge moves on past hidden meters too, so a meter
// keeps its place whichever others show: after a hidden one of width 100, the next still starts
// 100 plus the gap further right.
void ScreenInGame::ForEachShownMeter(bool isInTutorial, const std::function<void(float left, Vec2 size)>& each) {
    if (isInTutorial) return;
    float left = kMeterLeft;
    for (const LevelMeter& meter : LevelMeters()) {
        if (meter.shows()) each(left, meter.size);
        left += meter.size.x + kMeterGap;
    }
}

void ScreenInGame::PlayShowAnimation(AnyNode part, float delay) {
    if (part.Get() == groupHelper.Get()) {
        // The current position is taken as the end of the slide, so the bar must be at rest when
        // this is called. It starts 300 lower and rises into place, while the other parts pop in.
        const Vec2 rest = part->AnchoredPosition();
        part->SetAnchoredPosition(rest - Vec2(0, 300));
        Tween(part).MoveAnchoredTo(rest, 0.45f).Ease(Ease::OutBack).Delay(delay);
        return;
    }
    kit::PopIn(part, delay);
}

void ScreenInGame::EnableAnimShow(bool enable) {
    haveAnimShow = enable;
}

// Sets the title and, if a board exists, chooses between its timer and its level holder. It also
// works before the board is built, when only the title changes.
void ScreenInGame::SetLevel(int level) {
    const Ref<InGameGroup> board = Level();
    if (IDataExt::Game().IsDailyChallenge()) {
        if (txtLevel) txtLevel->SetText("Daily Challenge");
        if (board) {
            SetActive(board->groupTimer, true);
            SetActive(board->levelHolder, false);
        }
        return;
    }
    if (txtLevel) txtLevel->SetText(fmt::format("Level {}", level));
    if (board) {
        SetActive(board->groupTimer, false);
        // The holder gives way only to a combo whose version is not 2: combo on with version 1
        // hides it, while version 2 or no combo shows it.
        SetActive(board->levelHolder, !(Game().isHaveCombo && Game().verCombo != 2));
    }
}

// Brings the helper bar in line with the level, the lesson and the wallet. Safe to repeat, as it
// derives everything from current state and keeps none of its own.
void ScreenInGame::UpdateHelperButtons() {
    const Ref<InGameGroup> level = Level();
    PlayerSecret& player = PlayerData();
    HybridData& wallet = player.hybridData;
    // The tutorial level has no helpers.
    const bool shown = player.level > 1;
    SetActive(groupHelper, ShowsHelperBar());
    const auto update = [&](const Ref<ButtonHelper>& button, bool active, bool interactable, ResourceType stock) {
        if (!button) return;
        button->SetActive(active);
        // The stock is written only past level 1; on level 1 the button is hidden, so its state
        // does not matter.
        if (shown) button->UpdateState(interactable, wallet.GetResourceCount(stock));
    };
    // The lesson of the free removal takes every helper away: a wand on its tube would leave the board locked.
    const bool isAllowed = !level || !level->isInTutRemoveElement;
    // Undo, add tube and wand ask the board whether they would have any effect, so without a board
    // they are disabled; shuffle needs only that no removal lesson is running.
    update(btnUndo, shown, isAllowed && level && level->isCanUndo(), ResourceType::Undo);
    update(btnShuffle, shown, isAllowed, ResourceType::Shuffle);
    update(btnAddTube, shown, isAllowed && level && level->isCanAddTube(), ResourceType::AddTube);
    update(btnKey, shown && Game().isHaveHelperKey, isAllowed && level && level->hasObstacle(), ResourceType::Key);
    // Extra bags are bought by tapping a locked bag on the shelf.
    update(btnAddOrder, false, false, ResourceType::AddOrder);
    // A lesson keeps the settings away; the level after it brings them back though the scene stays.
    SetActive(btnSetting, shown && !(level && level->isInTutorial()));
    if (const auto panel = Screen<MoneyPanel>()) panel->UpdateGold();
}

void ScreenInGame::OnClickSetting() {
    Tick();
    // A level that has ended belongs to its result: neither retry nor quit may take it elsewhere now.
    const Ref<InGameGroup> level = Level();
    if (level && (level->isFinishGame || level->isGameOver)) return;
    Screen<PopupSetting>()->ActiveBtnQuit().Show();
    ResetIdleHint();
}

void ScreenInGame::ShowAnimHardLevel(float timeDelay) {
    if (IDataExt::Game().IsDailyChallenge()) return;
    const LevelDifficulty difficulty = Game().LevelDifficulty();
    const bool isHard = difficulty != LevelDifficulty::Normal;
    if (darkBGTaglevel) {
        // The previous show faded the dimmer to 0, so its alpha must be restored before it is
        // activated again.
        if (const auto dimmer = darkBGTaglevel->Get<Graphic>()) dimmer->color = dimmer->color.WithAlpha(kDimmerAlpha);
    }
    // The dimmer covers the board at once, while the tag waits for timeDelay. Both tags are hidden
    // first, so one from an earlier level cannot linger.
    SetActive(darkBGTaglevel, isHard);
    SetActive(animHardLevel, false);
    SetActive(animSuperHardLevel, false);
    if (!isHard) return;

    // The difficulty is captured by value, so the tag matches the level this was called for even
    // if the game moves on during the delay.
    TweenControl::DelayCall(this, timeDelay, [this, difficulty] {
        const Ref<Node> tag = difficulty == LevelDifficulty::SuperHard ? animSuperHardLevel : animHardLevel;
        if (!tag) return;
        TweenControl::ScaleFromZero(tag, kTagPopSeconds, [this, tag] {
            TweenControl::DelayCall(this, kTagHoldSeconds, [this, tag] {
                if (darkBGTaglevel) {
                    Tween(darkBGTaglevel).FadeTo(0, kDimmerFadeSeconds).OnComplete([this] {
                        SetActive(darkBGTaglevel, false);
                    });
                }
                // Starts together with the dimmer's fade, not after it.
                TweenControl::ScaleFromOne(tag, kTagPopSeconds);
            });
        });
        soundController()->PlaySound(Config().soundConfig->GetMenuButtonSwish());
    });
}

void ScreenInGame::ShowUnlockNewItem() {
    if (IDataExt::Game().IsDailyChallenge()) return;
    const Ref<InGameGroup> level = Level();
    if (!level) return;
    PlayerSecret& player = PlayerData();
    // Each kind is paired with a pointer to its flag in the player's record, so the loop below can
    // set the flag as well as read it.
    const std::pair<TypeNewItem, bool*> kinds[] = {
        {TypeNewItem::FrozenTube, &player.isShowedItemFrozen}, {TypeNewItem::CoverTube, &player.isShowedItemCover},
        {TypeNewItem::Blind, &player.isShowedItemBlind},       {TypeNewItem::BlockTube, &player.isShowedItemBlock},
        {TypeNewItem::LockBox, &player.isShowedItemLockBox},   {TypeNewItem::IceFreeze, &player.isShowedItemIceFreeze},
        {TypeNewItem::Carpet, &player.isShowedItemIceCarpet},  {TypeNewItem::Spawn, &player.isShowedItemSpawn}};
    for (const auto& [kind, shown] : kinds) {
        // A kind is introduced once: the flag is set as its page opens, and later levels with the
        // same obstacle pass it by.
        if (*shown || !level->CheckHaveElement(kind)) continue;
        *shown = true;
        Screen<PopupNewItem>()->InitTypeNewItem(kind).Show();
    }
}

// Lets every feature react to the shown screen; what happens to the star or anything else is up to
// them.
void ScreenInGame::CheckStarAvailability() {
    for (Feature* feature : Features()) feature->OnLevelScreenShown(*this);
}

void ScreenInGame::RefreshStar(int stars, bool hasAnim) {
    // A pulse cut short would leave the icon enlarged, so the tween is stopped and the recorded
    // scale restored before a new one starts.
    twnAnimStarIcon.Kill();
    if (txtStar) txtStar->SetNumber(stars);
    if (!objStarIcon) return;
    objStarIcon->SetScale(originStarIconScale);
    if (!hasAnim) return;
    // Two yoyo loops make one pulse: up to 1.2 times the resting scale in 0.1 seconds and back in
    // another 0.1.
    twnAnimStarIcon = Tween(objStarIcon)
                          .ScaleTo(originStarIconScale * kStarPulseScale, kStarPulseSeconds)
                          .Loops(2, Loop::Yoyo)
                          .OwnedBy(objStarIcon);
    if (psVfxStar) {
        if (const auto burst = psVfxStar->GetInChildren<Particles>()) burst->Play();
    }
}

Vec3 ScreenInGame::GetStarIconPosition() const {
    return objStarIcon ? objStarIcon->Position() : Vec3(0);
}

void ScreenInGame::FlyStarToCounter(Vec3 tube) {
    // With the counter hidden there is nowhere to land, so no star is spawned and no landing is
    // reported.
    if (!objStar || !objStar->IsActiveInTree()) return;
    // Over the UI, along an arc.
    constexpr float kBelowTube = 0.8f;
    constexpr float kArcHeight = 1.5f;
    constexpr float kFlightSeconds = 0.7f;
    Node& star = WorldPicture("icons/star").Scale(0.4f).Order(Layer::Overlay).Spawn(nullptr);
    star.SetPosition(tube - Vec3(0, kBelowTube, 0));
    const Ref<Node> flying = star;
    // The target is read once, at launch; the star does not follow a counter that moves during the
    // 0.7 seconds of flight.
    TweenControl::MovePathWith2Point(star, GetStarIconPosition(), 0.5f, kArcHeight, kFlightSeconds,
                                     [flying] {
                                         // The star may already be gone when the flight ends,
                                         // hence the check; the features are told of the landing
                                         // either way.
                                         if (flying) flying->Destroy();
                                         for (Feature* feature : Features()) feature->OnTubeRewardLanded();
                                     },
                                     {.faceForward = false});
}

void ScreenInGame::SetTextGuidePos(float x, float y) {
    if (txtGuide) txtGuide->GetNode().SetAnchoredPosition({x, y});
}

void ScreenInGame::SetTextGuideFontSize(float size) {
    if (!txtGuide) return;
    // The style is copied, changed and set back whole, so everything but the size stays as it was.
    TextStyle style = txtGuide->Style();
    style.size = size;
    txtGuide->SetStyle(style);
}

void ScreenInGame::SetTxtGuideToOrigin() {
    SetTextGuidePos(originTxtGuidePos.x, originTxtGuidePos.y);
    SetTextGuideFontSize(originTxtGuideSize);
}

// Clears the guide line after a delay. While one clearing is pending, further calls are ignored
// along with their callbacks, so the first deadline stands.
void ScreenInGame::DelayClearGuideText(float duration, Action callback) {
    if (tweenDelayClearGuildeText.IsActive()) return;
    tweenDelayClearGuildeText = TweenControl::DelayCall(
        this, duration,
        [this, callback = std::move(callback)] {
            // Cleared before the callback runs, so a new guide text written by the callback
            // survives.
            if (txtGuide) txtGuide->SetText({});
            if (callback) callback();
        },
        {}, true);
}

void ScreenInGame::ShowTesst() {
    Screen<PopupMoreLive>()->Show();
}

}  // namespace Kavri
