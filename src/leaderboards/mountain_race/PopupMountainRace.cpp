/*
 * Draws the race: the climbers' lanes, the stage list, the popup with its panels, and the home
 * icon. Show chooses the panel from the saved record, and the main view lays the lanes out at the
 * positions the controller cached at the last drawing, then slides them to the saved ones.
 * Routines keep the clocks and the bots going while the popup is open, and Hide stops them. The
 * buttons pass the player's choices to the controller, after which the panels read the record
 * again.
 */
#include "leaderboards/mountain_race/PopupMountainRace.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "leaderboards/mountain_race/MountainRaceController.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "play/screens/Tutorial.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/LevelTag.h"
#include "ui/kit/Widgets.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

constexpr float kFirstOpenDelay = 2;
constexpr float kPlayCoverSeconds = 0.5f;
constexpr double kTimerSeconds = 1;
constexpr double kBotCheckSeconds = 2;
constexpr float kBob = 4;
constexpr float kBobSeconds = 1.2f;
constexpr float kBobJitter = 0.2f;
constexpr float kSway = 2.5f;
constexpr float kSwaySeconds = 1.5f;
constexpr float kSwayJitter = 0.3f;

MountainRaceRecord& Saved() {
    return PlayerPart<MountainRaceRecord>();
}

const MountainRaceConfig& Settings() {
    return MountainRaceController::config();
}

}  // namespace

// ---- A lane

float MountainRacePlayerLane::TargetX(int position, int maxPos) const {
    // A stage that asks for no levels keeps the climber at the start, and the division below never
    // meets zero.
    if (maxPos <= 0) return trackStartX;
    // With a track from 100 to 500, step 3 of 4 gives a share of 0.75 and x = 400. A step beyond
    // the last stays at the end of the track.
    const float share = std::clamp(static_cast<float>(position) / static_cast<float>(maxPos), 0.0f, 1.0f);
    return trackStartX + (trackEndX - trackStartX) * share;
}

// Puts the lane in place at once, without a slide; AnimateToPosition is the moving counterpart.
void MountainRacePlayerLane::SetData(const std::string& name, const Sprite* avatar, int position, int maxPos,
                                     bool isPlayerLane) {
    isPlayer = isPlayerLane;
    currentPosition = position;
    maxPosition = maxPos;
    if (txtName) txtName->SetText(isPlayerLane ? "YOU" : name);
    // An empty picture leaves the lane's present one standing, as when RefreshLanes finds no
    // avatar for a bot's id.
    if (imgAvatar && avatar && *avatar) imgAvatar->sprite = *avatar;
    if (txtPosition) txtPosition->SetNumber(position);
    SetActive(tagYou, isPlayerLane);
    if (vehicleTransform) {
        // A slide still under way would pull the climber off the place set here. Only x is set,
        // since y belongs to the floating.
        moveTween.Kill();
        vehicleTransform->SetAnchoredPosition({TargetX(position, maxPos), vehicleTransform->AnchoredPosition().y});
    }
    StartFloating();
}

void MountainRacePlayerLane::StartFloating() {
    // SetData comes here at each refresh. A climber already floating is left alone, or restY would
    // be taken from the middle of a bob and the lane would drift.
    if (!vehicleTransform || floatTween.IsActive()) return;
    // Bob and sway share one delay, so they start together, while the lanes fall out of step with
    // one another.
    const float delay = Random().Range(0.0f, 1.0f);
    restY = vehicleTransform->AnchoredPosition().y;
    // The loop swings between its start and its target, so it has to start at the low end: a rest
    // at 50 bobs between 46 and 54.
    vehicleTransform->SetAnchoredPosition({vehicleTransform->AnchoredPosition().x, restY - kBob});
    floatTween = Tween(vehicleTransform)
                     .MoveAnchoredYTo(restY + kBob, kBobSeconds + Random().Range(-kBobJitter, kBobJitter))
                     .Ease(Ease::InOutSine)
                     .Loops(kForever, Loop::Yoyo)
                     .Delay(delay);
    vehicleTransform->SetRotation(-kSway);
    rotateTween = Tween(vehicleTransform)
                      .RotateTo(kSway, kSwaySeconds + Random().Range(-kSwayJitter, kSwayJitter), Turn::AsGiven)
                      .Ease(Ease::InOutSine)
                      .Loops(kForever, Loop::Yoyo)
                      .Delay(delay);
}

// Slides the climber along x while the number follows it. The floating goes on meanwhile, as it
// uses y and the rotation.
void MountainRacePlayerLane::AnimateToPosition(int position, int maxPos, float delay, float duration) {
    currentPosition = position;
    maxPosition = maxPos;
    if (!vehicleTransform) return;
    const float target = TargetX(position, maxPos);
    // One slide at a time: a newer target takes over from wherever the climber is now.
    moveTween.Kill();
    const float length = trackEndX - trackStartX;
    moveTween =
        Tween(vehicleTransform)
            .MoveAnchoredXTo(target, duration)
            .Ease(Ease::OutCubic)
            .Delay(delay)
            .OnUpdate([this, maxPos, length] {
                if (!txtPosition) return;
                // Turns x back into a step, the reverse of TargetX: on a track from 100 to 500
                // with 6 levels, x = 300 is a share of 0.5 and shows 3.
                const float share =
                    length <= 0
                        ? 0
                        : std::clamp((vehicleTransform->AnchoredPosition().x - trackStartX) / length, 0.0f, 1.0f);
                // Halves go to the even number.
                txtPosition->SetNumber(static_cast<int64_t>(std::nearbyint(share * static_cast<float>(maxPos))));
            })
            .OnComplete([this, position] {
                // The slide ends on the true step, whatever the last rounding showed.
                if (txtPosition) txtPosition->SetNumber(position);
            });
}

void MountainRacePlayerLane::OnDestroy() {
    // The slide's callbacks hold this lane, so they must not outlive it.
    moveTween.Kill();
    floatTween.Kill();
    rotateTween.Kill();
    if (vehicleTransform) KillTweens(vehicleTransform);
}

// ---- Rewards and stages

void MountainRaceRewardDisplay::UpdateDisplay(const MountainRaceStageConfig* stage) {
    if (!stage || stage->rewards.listReward.empty()) return RewardDisplay::UpdateDisplay(nullptr, false);
    // The flag is true for stages already passed: with the current stage at 1, stage 0 gets true,
    // stages 1 and 2 false.
    RewardDisplay::UpdateDisplay(&stage->rewards.listReward, stage->stageIndex < Saved().mountainRaceCurrentStageIndex);
}

void MountainRaceStageItem::Setup(const MountainRaceStageConfig* stageCfg, bool isUnlocked) {
    // The popup may have more items than there are stages; the surplus ones are hidden.
    if (!stageCfg) return SetActive(false);
    stageIndex = stageCfg->stageIndex;
    SetActive(true);
    const int current = Saved().mountainRaceCurrentStageIndex;
    txtStageName->SetText(fmt::format("Stage {0}", stageIndex + 1));
    txtLevelsRequired->SetText(fmt::format("Beat {0} Levels", stageCfg->levelsToWin));
    // With the current stage at 1, item 0 reads as completed, item 1 carries the mark and item 2
    // the lock.
    SetActive(lockIcon, !isUnlocked && stageIndex >= current);
    SetActive(currentMark, isUnlocked);
    const bool isDone = stageIndex < current;
    SetActive(txtCompleted, isDone);
    SetActive(txtLevelsRequired->GetNode(), !isDone);
    rewardDisplay->UpdateDisplay(stageCfg);
    // Filled first and then closed, so a tap on the button has only to toggle it.
    rewardDisplay->SetActive(false);
    OnTap(btnReward, this, [this] { rewardDisplay->ToggleActive(); });
}

// ---- The popup

Ref<MountainRaceController> PopupMountainRace::controller() {
    return Controllers::Get<MountainRaceController>();
}

void PopupMountainRace::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnStart, [this] { OnClickStart(); });
    SetEvent(btnDetailReward, [this] { rewardDisplay->ToggleActive(); });
    SetEvent(btnDefeat, [this] { OnClickDefeat(); });
    SetEvent(btnVictory, [this] { OnClickVictory(); });
    // The panel goes first; OnHideClick then withdraws the request for the popup and closes it.
    SetEvent(btnStartEventClose, [this] {
        SetActive(popupStartEvent, false);
        OnHideClick();
    });
    SetEvent(btnStartEventStart, [this] { OnClickStartEventBegin(); });
    SetEvent(btnContinue, [this] { OnClickLoseContinue(); });
    SetEvent(btnTut, [this] { ShowTutorial(); });
    SetEvent(btnWaitting, [this] { OnHideClick(); });
}

// Holds a single callback: a later call replaces an earlier one that has not run yet.
PopupMountainRace& PopupMountainRace::AddCallBack(Action callbackDone) {
    hideDone = std::move(callbackDone);
    return *this;
}

void PopupMountainRace::ShowTutorial() {
    // Built at the first request and kept for later ones. It is spawned under the popup's parent,
    // so it stands beside the popup and not inside it.
    if (!tutorial) {
        std::vector<Tutorial::Step> steps{
            {"mountain_race/climber", "Win levels to climb one step up the mountain."},
            {"mountain_race/summit", "Reach the summit before the other climbers to win the stage's rewards!"},
            {"icons/heart_broken", "Losing a level sends every climber of the stage back to the foot."},
        };
        Make<Tutorial>("Mountain Race", std::move(steps)).Bind(tutorial).Spawn(GetNode().Parent());
    }
    tutorial->Show();
}

// Also called while the popup is already open, after the tutorial closes, so it starts by clearing
// every panel.
void PopupMountainRace::Show() {
    BasePopup::Show();
    for (const Ref<Node>& panel :
         {popupStartEvent, popupMountainRaceLose, popupMountainRaceWin, popupWaiting, popupMain, blockInput}) {
        SetActive(panel, false);
    }
    // The waiting panel hides this button, so each opening has to bring it back.
    SetActive(btnClose, true);
    const Ref<MountainRaceController> race = controller();
    if (!race) return;
    MountainRaceRecord& saved = Saved();
    if (!saved.isCompletedShowMountainRaceInfo) {
        // The first open explains the race over the lanes, once the popup has settled.
        saved.isCompletedShowMountainRaceInfo = true;
        EventController::RaiseEvent(EventList::SAVE_DATA);
        ShowMainRaceView();
        // Taps are blocked until the tutorial appears, so the player cannot start a level or close
        // the popup by a button in between.
        SetActive(blockInput, true);
        firstOpenDelay.Kill();
        firstOpenDelay = After(this, kFirstOpenDelay, [this] {
            ShowTutorial();
            soundController()->PlaySound(Config().soundConfig->GetBoatRacePopupGuide());
            SetActive(blockInput, false);
            // Set after ShowTutorial, which creates the tutorial on its first call. The info is
            // marked as seen by now, so this second Show passes the branch and chooses the panel
            // that the record calls for. A popup closed meanwhile stays closed.
            tutorial->onHideDone = [this] {
                if (IsShow()) Show();
            };
        });
        return;
    }
    // The waiting reward is looked at first, so a won stage is still shown when the window has
    // ended or all stages are complete.
    if (saved.mountainRaceHasPendingWinReward) {
        ShowWinPopup();
    } else if (saved.mountainRaceAllStagesComplete) {
        // This is more than a question: for an ended window, the call also moves the race on to
        // the present one.
        if (!race->IsMountainRaceExpired()) {
            ShowWaitingPanel();
        } else {
            // The finished race is cleared before the start panel reads the stage index from the
            // record.
            race->ResetEvent(true);
            ShowStartEventPopup();
        }
    } else if (saved.mountainRaceEventActive && !race->IsMountainRaceExpired()) {
        ShowMainRaceView();
    } else {
        ShowStartEventPopup();
    }
}

void PopupMountainRace::Hide() {
    // The routines and the first-open delay stop before the popup hides, so none of them opens or
    // redraws a panel afterwards.
    StopTimerUpdate();
    StopBotCheckRoutine();
    StopWaitTimerUpdate();
    firstOpenDelay.Kill();
    BasePopup::Hide();
    // Runs last, so the home chain that waits for it goes on with the popup already closed.
    RunOnce(hideDone);
}

void PopupMountainRace::OnHideClick() {
    // A player who closes the popup has seen it, so the home chain need not open it again.
    Saved().mountainRaceNeedShowPopup = false;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    BasePopup::OnHideClick();
}

void PopupMountainRace::ShowWinPopup() {
    // The main view puts the win card away, so the card can be shown only after it.
    ShowMainRaceView();
    kit::ShowCard(popupMountainRaceWin, true);
}

void PopupMountainRace::ShowMainRaceView() {
    const Ref<MountainRaceController> race = controller();
    const MountainRaceRecord& saved = Saved();
    // Nothing drawn yet, or the player fell back: the lanes then start at the saved places without
    // a slide. A cached 4 against a saved 0 is reset; a cached 2 against a saved 3 is kept, and
    // the step up is animated.
    if (race->cachedPlayerPos == -1 || race->cachedPlayerPos > saved.mountainRaceWinStreak) {
        race->cachedPlayerPos = saved.mountainRaceWinStreak;
        race->cachedBotPositions = saved.mountainRaceBotPositions;
    }
    SetActive(popupMain, true);
    kit::ShowCard(popupMountainRaceWin, false);
    kit::ShowCard(popupMountainRaceLose, false);
    // RefreshData lays the lanes out at the cached positions and brings the bots up to date;
    // AnimateBotMovement, last, slides the lanes over the difference. Turned round, the layout
    // would cut the slides short.
    RefreshData();
    StartTimerUpdate();
    StartBotCheckRoutine();
    AnimateBotMovement();
}

void PopupMountainRace::RefreshData() {
    const Ref<MountainRaceController> race = controller();
    // Comes before the lanes are drawn, since they read the bots' names and avatars.
    race->EnsureBotProfiles();
    const MountainRaceStageConfig* stage = race->GetCurrentStage();
    if (!stage) return;
    rewardDisplay->SetActive(false);
    SetActive(btnDefeat, false);
    txtStageTitle->SetText(fmt::format("Stage {0}", stage->stageIndex + 1));
    txtLevelCount->SetText(fmt::format("Beat {0} levels first to win! ", stage->levelsToWin));
    txtLevel->SetText(fmt::format("Level {0}", PlayerData().level));
    UpdateTimerText();
    RefreshLanes(*stage);
    rewardDisplay->UpdateDisplay(stage);
    // The saved positions must be current before the reward button looks for the leader and the
    // race is tested for a loss.
    race->UpdateBotsOnResume();
    UpdateDetailRewardPosition();
    const bool isLost = race->IsAnyBotTop1();
    // Exactly one of the two buttons shows: defeat once a bot is at the top, start otherwise.
    SetActive(btnDefeat, isLost);
    SetActive(btnStart, !isLost);
}

// Draws the positions last shown, not the saved ones; the difference is left for
// AnimateBotMovement.
void PopupMountainRace::RefreshLanes(const MountainRaceStageConfig& stage) {
    const Ref<MountainRaceController> race = controller();
    const MountainRaceRecord& saved = Saved();
    const MountainRaceConfig& settings = Settings();
    const PlayerSecret& player = PlayerData();
    const Sprite playerAvatar(Config().profileConfig.GetAva(player.playerInfo.avaId));
    playerLane->SetData(player.playerInfo.name, &playerAvatar, race->cachedPlayerPos, stage.levelsToWin, true);
    const size_t bots = saved.mountainRaceBotPositions.size();
    for (size_t i = 0; i < botLanes.size(); ++i) {
        const Ref<MountainRacePlayerLane>& lane = botLanes[i];
        // With 5 lanes and 3 bots, lanes 3 and 4 are hidden.
        if (i >= bots) {
            lane->SetActive(false);
            continue;
        }
        // The lists of names and avatars may be shorter than the list of positions: the second bot
        // without a name becomes "Bot 2".
        const std::string name =
            i < saved.mountainRaceBotNames.size() ? saved.mountainRaceBotNames[i] : fmt::format("Bot {0}", i + 1);
        Sprite picture;
        if (i < saved.mountainRaceBotAvatarIds.size()) {
            const int id = saved.mountainRaceBotAvatarIds[i];
            // An id outside the list of avatars leaves the picture empty in place of reading past
            // its end.
            if (id >= 0 && id < static_cast<int>(settings.lstAvatarSprite.size())) {
                picture = Sprite(settings.lstAvatarSprite[static_cast<size_t>(id)]);
            }
        }
        // A bot not drawn before starts at the foot and climbs from there.
        const int position = i < race->cachedBotPositions.size() ? race->cachedBotPositions[i] : 0;
        lane->SetActive(true);
        lane->SetData(name, &picture, position, stage.levelsToWin, false);
    }
}

// Slides the lanes whose saved position differs from the cached one and brings the cache level
// with the record. Called at each opening of the main view and again by the bot check.
void PopupMountainRace::AnimateBotMovement() {
    const Ref<MountainRaceController> race = controller();
    const MountainRaceStageConfig* stage = race->GetCurrentStage();
    if (!stage) return;
    const MountainRaceRecord& saved = Saved();
    bool isAnyMoved = false;
    if (race->cachedPlayerPos != saved.mountainRaceWinStreak) {
        playerLane->AnimateToPosition(saved.mountainRaceWinStreak, stage->levelsToWin, 0, botAnimDuration);
        // Updated as the slide starts, not when it ends, so the next check does not start the same
        // slide again.
        race->cachedPlayerPos = saved.mountainRaceWinStreak;
        isAnyMoved = true;
    }
    std::vector<int>& cache = race->cachedBotPositions;
    for (size_t i = 0; i < botLanes.size() && i < saved.mountainRaceBotPositions.size(); ++i) {
        const int old = i < cache.size() ? cache[i] : 0;
        const int now = saved.mountainRaceBotPositions[i];
        if (old == now) continue;
        // The bots set off one after another, behind the player, who has no delay: with a
        // botAnimDelay of 0.1 the first waits 0.1 seconds and the third 0.3.
        botLanes[i]->AnimateToPosition(now, stage->levelsToWin, botAnimDelay * static_cast<float>(i + 1),
                                       botAnimDuration);
        if (i < cache.size()) {
            cache[i] = now;
        } else {
            cache.push_back(now);
        }
        isAnyMoved = true;
    }
    // One sound for the whole pass, however many climbers move.
    if (isAnyMoved) soundController()->PlaySound(Config().soundConfig->GetBoatRaceBoatMove());
}

// The player is lane 0 and bot i is lane i + 1; UpdateDetailRewardPosition counts its leader the
// same way.
std::vector<Ref<MountainRacePlayerLane>> PopupMountainRace::Lanes() const {
    std::vector<Ref<MountainRacePlayerLane>> lanes{playerLane};
    lanes.insert(lanes.end(), botLanes.begin(), botLanes.end());
    return lanes;
}

void PopupMountainRace::UpdateDetailRewardPosition() {
    if (!btnDetailReward) return;
    const MountainRaceRecord& saved = Saved();
    // Ties stay with the earlier lane, the player's first.
    size_t leader = 0;
    int best = saved.mountainRaceWinStreak;
    for (size_t i = 0; i < saved.mountainRaceBotPositions.size(); ++i) {
        // With the player at 2 and bots at 2, 4 and 4, the second bot takes the lead as lane 2,
        // and the third, only level with it, does not.
        if (saved.mountainRaceBotPositions[i] > best) {
            best = saved.mountainRaceBotPositions[i];
            leader = i + 1;
        }
    }
    const std::vector<Ref<MountainRacePlayerLane>> lanes = Lanes();
    // A leader without a lane of its own leaves the button where it is.
    if (leader >= lanes.size() || !lanes[leader]) return;
    Node& button = btnDetailReward->GetNode();
    const Vec3 world = button.Position();
    // Only the height follows the leader; x and z stay as they are.
    button.SetPosition(Vec3(world.x, lanes[leader]->GetNode().Position().y, world.z));
}

void PopupMountainRace::UpdateTimerText() {
    // Asked once for both labels, since at the end of the window the call also checks the race's
    // status.
    const std::string left = controller()->GetRemainingTimeString();
    if (txtTimer) txtTimer->SetText(left);
    if (txtTimerPopupStart) txtTimerPopupStart->SetText(left);
}

void PopupMountainRace::UpdateWaitTimerText() {
    if (txtWaitTimer) txtWaitTimer->SetText(controller()->GetRemainingTimeString());
}

void PopupMountainRace::ShowStartEventPopup() {
    if (!popupStartEvent) return;
    SetActive(popupMain, false);
    const MountainRaceRecord& saved = Saved();
    const MountainRaceConfig& settings = Settings();
    for (size_t i = 0; i < stageItems.size(); ++i) {
        const int index = static_cast<int>(i);
        // An index beyond the configured stages gives null, and Setup then hides the item.
        const MountainRaceStageConfig* stage = settings.GetStage(index);
        stageItems[i]->Setup(stage, index == saved.mountainRaceCurrentStageIndex);
    }
    SetActive(popupStartEvent, true);
    UpdateTimerText();
    // The panel can open without the main view before it, so it sets its own clock going.
    StartTimerUpdate();
}

void PopupMountainRace::ShowWaitingPanel() {
    // The lanes are going away; the waiting panel has a clock routine of its own.
    StopTimerUpdate();
    StopBotCheckRoutine();
    SetActive(popupMain, false);
    kit::ShowCard(popupMountainRaceWin, false);
    SetActive(popupWaiting, true);
    // Its own button is the way out.
    SetActive(btnClose, false);
    StartWaitTimerUpdate();
}

void PopupMountainRace::ShowLosePopup() {
    SetActive(popupMain, false);
    kit::ShowCard(popupMountainRaceLose, true);
}

// Puts the chosen stage's rewards in the popup's own display, where they stay until RefreshData
// fills in the current stage again.
void PopupMountainRace::OnClickStageReward(int stageIndex) {
    const MountainRaceStageConfig* stage = Settings().GetStage(stageIndex);
    if (!stage) return;
    rewardDisplay->UpdateDisplay(stage);
    rewardDisplay->SetActive(true);
}

void PopupMountainRace::OnClickStart() {
    PlayerData().Vibrate(HapticType::Selection);
    Saved().mountainRaceNeedShowPopup = false;
    Hide();
    // The loading screen is called up before the event that starts the level.
    Screen<ScreenLoading>()->ShowLoading(kPlayCoverSeconds, false, true, [] {});
    Game().SetGameMode(GameMode::Normal);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p1 = true});
    Services()->PushEvent(TrackingEvent::ClickButton("race_start"));
}

void PopupMountainRace::OnClickDefeat() {
    PlayerData().Vibrate(HapticType::Selection);
    // The race is ended at the tap, before the lose card shows, so closing the popup from the card
    // does not undo the defeat.
    controller()->EndEventByBot();
    ShowLosePopup();
}

void PopupMountainRace::OnClickLoseContinue() {
    kit::ShowCard(popupMountainRaceLose, false);
    // After a defeat the way leads to the start panel, where the player may begin again, and not
    // back to the lanes.
    ShowStartEventPopup();
}

void PopupMountainRace::OnClickStartEventBegin() {
    PlayerData().Vibrate(HapticType::Selection);
    MountainRaceRecord& saved = Saved();
    const Ref<MountainRaceController> race = controller();
    if (!saved.isEventStarted) {
        // The first start sets the cycle of windows going.
        saved.isEventStarted = true;
        // Set before the check below, which counts a race that never started as expired.
        saved.tickMountainRaceStart = Time::Now().ticks;
    }
    // A race still running in an open window is not begun anew: the button then only leads to its
    // lanes.
    if (race->IsMountainRaceExpired() || !saved.mountainRaceEventActive) {
        if (race->IsMountainRaceExpired()) race->ResetEvent(true);
        race->BeginEvent();
        // Makes ShowMainRaceView take the player's and the bots' places from the new race, so
        // nothing slides down from the old one.
        race->cachedPlayerPos = -1;
    }
    SetActive(popupStartEvent, false);
    ShowMainRaceView();
}

ResourceType PopupMountainRace::BonusDataRewardToResourceType(BonusDataReward type) {
    switch (type) {
        case BonusDataReward::Undo: return ResourceType::Undo;
        case BonusDataReward::Shuffle: return ResourceType::Shuffle;
        case BonusDataReward::AddTube: return ResourceType::AddTube;
        // Every other kind of reward is shown as gold.
        default: return ResourceType::Gold;
    }
}

std::vector<DataReward> PopupMountainRace::BuildDataRewardList(const MountainRaceStageConfig* stage) {
    std::vector<DataReward> list;
    // An empty list tells OnClickVictory that there is nothing to reveal.
    if (!stage) return list;
    for (const Reward& reward : stage->rewards.listReward) {
        list.emplace_back(BonusDataRewardToResourceType(reward.typeReward), reward.rewardAmount);
    }
    return list;
}

void PopupMountainRace::OnClickVictory() {
    MountainRaceRecord& saved = Saved();
    // Once: the button answers only while the stage's reward waits.
    if (!saved.mountainRaceHasPendingWinReward) return;
    PlayerData().Vibrate(HapticType::Selection);
    // Copied out before the claim, which moves the race on in the same record.
    const int stageIndex = saved.mountainRacePendingWinStageIndex;
    const Ref<MountainRaceController> race = controller();
    // A stage that a lost level restarted pays nothing: the reveal shows what is paid.
    std::vector<DataReward> list;
    // Worked out before the claim: once the next stage is open, the player's rank is no longer
    // that of the won stage.
    if (race->IsPlayerTop1()) list = BuildDataRewardList(Settings().GetStage(stageIndex));
    race->ClaimStageRewardAndAdvance(stageIndex);
    kit::ShowCard(popupMountainRaceWin, true);
    // With nothing to reveal, the popup goes on at once; otherwise the reveal's callback takes the
    // same path.
    if (list.empty()) return AfterVictoryRewardClaimed();
    Screen<PopupRewardItem>()
        ->SetResource(list, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"})
        .AddCallBack([this] { AfterVictoryRewardClaimed(); })
        .Show();
}

void PopupMountainRace::AfterVictoryRewardClaimed() {
    // The popup may have been closed while the rewards were shown; it must not start its routines
    // again then.
    if (!IsShow()) return;
    const MountainRaceRecord& saved = Saved();
    if (saved.mountainRaceAllStagesComplete) return ShowWaitingPanel();
    const Ref<MountainRaceController> race = controller();
    // The next stage opens with everyone in place, without a slide back from the summit.
    race->cachedPlayerPos = -1;
    race->cachedBotPositions = saved.mountainRaceBotPositions;
    ShowMainRaceView();
}

void PopupMountainRace::StartTimerUpdate() {
    // The one before is stopped first, so opening a panel again never leaves two clocks running.
    // The other two starters do the same.
    timerRoutine.Stop();
    timerRoutine = StartRoutine(TimerUpdateRoutine());
}

void PopupMountainRace::StartBotCheckRoutine() {
    botCheckRoutine.Stop();
    botCheckRoutine = StartRoutine(BotCheckRoutine());
}

void PopupMountainRace::StartWaitTimerUpdate() {
    waitRoutine.Stop();
    waitRoutine = StartRoutine(WaitTimerRoutine());
}

Routine PopupMountainRace::TimerUpdateRoutine() {
    while (true) {
        // Writes before it waits, so the label is right from the first moment.
        UpdateTimerText();
        co_await RealSeconds(kTimerSeconds);
    }
}

Routine PopupMountainRace::BotCheckRoutine() {
    const Ref<MountainRaceController> race = controller();
    while (race) {
        // Waits before it checks, since RefreshData has just moved the bots when this routine
        // starts.
        co_await RealSeconds(kBotCheckSeconds);
        race->UpdateBotsOnResume();
        const bool isLost = race->IsAnyBotTop1();
        // Once a bot is at the top, the lanes stay as drawn; the buttons change over and the
        // routine ends, as only the defeat is left to accept.
        if (!isLost) AnimateBotMovement();
        UpdateDetailRewardPosition();
        if (isLost) {
            SetActive(btnDefeat, true);
            SetActive(btnStart, false);
            co_return;
        }
    }
}

Routine PopupMountainRace::WaitTimerRoutine() {
    const Ref<MountainRaceController> race = controller();
    while (race) {
        UpdateWaitTimerText();
        // The window also ends when the race that it waited on is no longer won, as a reset elsewhere makes it.
        if (race->IsMountainRaceExpired() || !Saved().mountainRaceAllStagesComplete) {
            // Reset only while the race still counts as won; if something else has reset it
            // already, the panel just changes.
            if (Saved().mountainRaceAllStagesComplete) race->ResetEvent(true);
            SetActive(popupWaiting, false);
            // ShowWaitingPanel took the close button away, and the start panel needs it.
            SetActive(btnClose, true);
            ShowStartEventPopup();
            co_return;
        }
        co_await RealSeconds(kTimerSeconds);
    }
}

// ---- The home icon

bool MountainRaceHomeIcon::isShowEventWorldCupTut() {
    // The race's hint waits while another event's icon asks the player to join it.
    return std::ranges::none_of(Features(), [](Feature* feature) { return feature->IsAskingToJoin(); });
}

void MountainRaceHomeIcon::OnCreate() {
    OnTap(btnMountainRace, this, [this] { OnClickMountainRace(); });
}

void MountainRaceHomeIcon::OnEnable() {
    // The clock runs only while the icon is enabled; OnDisable stops it.
    StartTimerUpdate();
}

void MountainRaceHomeIcon::OnDisable() {
    StopTimerUpdate();
}

void MountainRaceHomeIcon::CheckState() {
    if (!Game().isHaveMountainRace) return SetActive(false);
    SetActive(true);
    const MountainRaceConfig& settings = Settings();
    // The unlock level itself counts as unlocked: with an unlock at 10, level 9 is locked and
    // level 10 is not.
    const bool isLocked = PlayerData().level < settings.levelUnlock;
    SetActive(lockObj, isLocked);
    btnMountainRace->SetInteractable(!isLocked);
    // The hint and the effects are switched off before the locked case returns, so a locked icon
    // shows none of them.
    SetActive(objTut, false);
    SetActive(upIcon, false);
    if (addItemeffect) SetActive(addItemeffect->GetNode(), false);
    if (isLocked) {
        // The label under the icon shows the level in place of the time.
        txtLevelUnlock->SetText(LevelTag(settings.levelUnlock));
        SetActive(notiObj, false);
        return;
    }
    const MountainRaceRecord& saved = Saved();
    SetActive(objTut, !saved.isCompletedMountainRaceTut && isShowEventWorldCupTut());
    UpdateTimer();
    SetActive(notiObj, saved.mountainRaceNeedShowPopup);
}

void MountainRaceHomeIcon::UpdateTimer() {
    const Ref<MountainRaceController> race = Controllers::Get<MountainRaceController>();
    if (!race || !txtTimer) return;
    // Before the first start there is no window to count down, so the full length is shown: 72
    // hours give "72h".
    txtTimer->SetText(Saved().tickMountainRaceStart != 0 ? race->GetRemainingTimeString()
                                                         : fmt::format("{}h", Settings().eventDurationHours));
}

void MountainRaceHomeIcon::StartTimerUpdate() {
    timerRoutine.Stop();
    timerRoutine = StartRoutine(TimerUpdateRoutine());
}

Routine MountainRaceHomeIcon::TimerUpdateRoutine() {
    while (true) {
        // A locked icon shows the unlock level in place of the time, so its clock is left alone.
        if (PlayerData().level >= Settings().levelUnlock) UpdateTimer();
        co_await RealSeconds(kTimerSeconds);
    }
}

void MountainRaceHomeIcon::OnClickMountainRace() {
    if (!Settings().IsFeatureUnlocked()) return;
    MountainRaceRecord& saved = Saved();
    if (!saved.isCompletedMountainRaceTut) {
        // The hint counts as done only if it was free to show. While another event asks the player
        // to join, it stays open for a later visit.
        saved.isCompletedMountainRaceTut = isShowEventWorldCupTut();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    // The hint goes away at the tap in either case: it is now done, or it is being held back for
    // another event.
    SetActive(objTut, !saved.isCompletedMountainRaceTut && isShowEventWorldCupTut());
    PlayerData().Vibrate(HapticType::Selection);
    // The bots catch up before the popup opens, so it chooses its panel and draws from current
    // positions.
    if (const Ref<MountainRaceController> race = Controllers::Get<MountainRaceController>()) race->UpdateBotsOnResume();
    if (const Ref<PopupMountainRace> popup = Screen<PopupMountainRace>()) popup->Show();
    Services()->PushEvent(TrackingEvent::ClickButton("race_home"));
}

}  // namespace Kavri
