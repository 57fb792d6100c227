/*
 * Takes the player from a won level through the trophy and the gold to the next level or home.
 * Show resets the screen, then OnShowReward, reached after the trophy, by a skip or at once,
 * starts the Reward routine. Reward shows the base gold, waits for Next or a multiplier, and
 * leaves through ActionCompletePopup. Button handlers do their work within the tap, while Reward
 * hears the same taps and decides when to move on. The wheel only moves its pointer and scales its
 * labels; the screen reads the current multiplier back from that scale.
 */
#include "play/screens/ScreenLevelWin.h"

#include <cmath>
#include <numbers>

#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/ClipEnd.h"
#include "engine/ui/Tapped.h"
#include "play/board/InGameGroup.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/WinBonusConfig.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"
#include "ui/skeleton/SkeletonAnimOT.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

namespace {

constexpr float kConfettiDelay = 1.13f;
/// How long the trophy glows before the reward comes.
constexpr float kLogoIdleSeconds = 2;
constexpr float kRewardPopSeconds = 0.4f;
constexpr float kLeaveDelay = 1.3f;
constexpr float kButtonsBackDelay = 1;
constexpr float kQuietMusic = 0.1f;
constexpr float kNormalMusic = 0.7f;
constexpr float kHomeCoverSeconds = 0.5f;
constexpr float kNextCoverSeconds = 0.2f;
/// The sound version that lowers the music under the trophy.
constexpr int kSoundVerQuietLogo = 3;

int Gold() {
    return IDataExt::PlayerData().hybridData.GetResourceCount(ResourceType::Gold);
}

}  // namespace

void BonusWheel::OnUpdate(float delta) {
    // With no labels, front() and back() below would be undefined and the index under the pointer
    // would come out as -1.
    if (labels.empty()) return;
    m_Time += delta;
    // A pointer that eases to and fro over the labels, and the label that it is over, enlarged.
    const float phase = std::fmod(m_Time / secondsPerSweep, 2.0f);
    // The phase runs from 0 to 2, one sweep out and one back, and is folded here into 0 to 1 and
    // down again. With 2 seconds per sweep, a time of 3 gives phase 1.5 and along 0.5, the middle
    // on the way back.
    const float along = phase <= 1 ? phase : 2 - phase;
    const float eased = 0.5f - 0.5f * std::cos(along * std::numbers::pi_v<float>);
    const int count = static_cast<int>(labels.size());
    // At the far end eased reaches 1, which would index one past the last label, hence the cap.
    // With five labels, 0.5 gives index 2 and 1.0 gives 4.
    const int under = std::min(static_cast<int>(eased * static_cast<float>(count)), count - 1);
    for (int i = 0; i < count; ++i) labels[i]->SetScale(i == under ? kEnlarged : 1.0f);
    if (pointer && labels.front() && labels.back()) {
        // The ends are read from the labels on each update, so the pointer follows wherever the
        // layout has put them.
        const float left = labels.front()->LocalPosition().x;
        const float right = labels.back()->LocalPosition().x;
        Vec3 at = pointer->LocalPosition();
        at.x = left + (right - left) * eased;
        pointer->SetLocalPosition(at);
    }
}

Ref<InGameGroup> ScreenLevelWin::Level() {
    return Pool::Find<InGameGroup>();
}

// For a base of 25, a multiplier of 1.5 gives 37.5 and so 38, while 2.5 gives 62.5 and so 62.
int ScreenLevelWin::FinalCoinBonus(float multiplier, int baseGold) {
    // Single precision, as the bar shows it; halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(baseGold)));
}

int ScreenLevelWin::finalCoinBonus() const {
    return FinalCoinBonus(valueBonus, Config().baseGoldEndGame());
}

void ScreenLevelWin::LocateScreen() {
    ScreenUI::LocateScreen();
}

void ScreenLevelWin::OnCreate() {
    ScreenUI::OnCreate();
    listButtonHideOnClick.push_back(btnNext);
    listButtonHideOnClick.push_back(btnBonusReward);
    if (animWheel) {
        // The wheel scales each text's parent node, and UpdateBonusFromWheel reads the scale of
        // these same nodes. Their order must stay that of lstBonusValue, as the two are paired by
        // index.
        for (const Ref<Text>& label : lstTxtBonusReward) animWheel->labels.push_back(label->GetNode().Parent());
        // The name must match the one that Build gives the arrow.
        animWheel->pointer = animWheel->GetNode().Find("Pointer");
        animWheel->secondsPerSweep = Authored<WinBonusConfig>("WinBonus").secondsPerSweep;
    }
}

void ScreenLevelWin::OnStart() {
    ScreenUI::OnStart();
    SetEvent(btnNext, [this] { OnClickNext(); });
    SetEvent(btnBonusReward, [this] { OnClickBonus(); });
    SetEvent(btnClose, [this] { OnClickClose(); });
    SetEvent(btnSkipAnim, [this] { OnShowReward(); });
    if (animLogo) animLogo->onEventAction.Subscribe(this, [this](const ClipEvent& event) { HandleEvent(event.name); });
}

void ScreenLevelWin::OnDestroy() {
    TweenControl::KillAllTweenTrans(this);
    // The reward's pop runs on objReward rather than on the screen, so it needs a kill of its own.
    TweenControl::KillAllTweenTrans(objReward);
    ScreenUI::OnDestroy();
}

void ScreenLevelWin::HandleEvent(const std::string& name) {
    if (name == eventStart) PlayerData().Vibrate(HapticType::Failure);
    if (name == eventEnd) PlayerData().Vibrate(HapticType::MediumImpact);
}

void ScreenLevelWin::Show() {
    LevelAnalytics::EndLevelDetail("win");
    PlayerSecret& player = PlayerData();
    player.countRAinLevel = 0;
    // Opens OnShowReward for the new win. m_PaidBaseGold is left alone here, because PayBaseGold
    // may already have run for this win, and clearing it would make ShowReward pay again.
    m_IsRewarded = false;

    SetActive(btnSkipAnim, true);
    SetActive(btnJourneyEndGame, false);
    if (animWheel) animWheel->SetEnabled(true);
    Screen<MoneyPanel>()->Hide();
    ScreenUI::Show();

    if (txtLevel) {
        // The saved level has already moved on when this shows: at a saved level of 13 the title
        // reads "LEVEL 12", while SetSkinMode names level 13 as the next.
        txtLevel->SetText(IDataExt::Game().IsDailyChallenge() ? "LEVEL CHALLENGE"
                                                              : fmt::format("LEVEL {}", player.level - 1));
    }
    if (canvasMainPanel) {
        // The panel stays invisible and deaf to taps until ShowReward fades it in; the trophy and
        // the skip button lie outside it.
        canvasMainPanel->alpha = 0;
        canvasMainPanel->interactable = false;
    }
    SetSkinMode();
    player.Vibrate(HapticType::Success);

    const Kavri::Game& game = Game();

    // Tied to this screen, whose tweens OnShowReward kills first, so a skip before the delay is
    // over drops the confetti.
    TweenControl::DelayCall(this, kConfettiDelay, [] {
        if (const auto confetti = Pool::Find<ConfettiGroup>()) confetti->ShowConfetti();
    });

    SetActive(animLogo, game.isHaveLogoLoadingWin);
    if (game.isHaveLogoLoadingWin) {
        m_Trophy = StartRoutine(PlayTrophy());
    } else {
        OnShowReward();
    }
    for (Feature* feature : Features()) feature->OnWinScreenShown(*this);
    // Raised after the features have heard of the screen, so that what they change on hearing it
    // comes before the save.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

Routine ScreenLevelWin::PlayTrophy() {
    if (Game().soundVer == kSoundVerQuietLogo) soundController()->ChangeVolumeBGM(kQuietMusic);
    animLogo->SetAnimation("start");
    // The burst has to end before the looping idle clip replaces it. A skip can stop the routine
    // at either wait, so whatever must happen on both paths belongs in OnShowReward.
    co_await ClipEnd(animLogo->thisSkeletonControl());
    animLogo->SetAnimation("idle", true);
    co_await Seconds(kLogoIdleSeconds);
    OnShowReward();
}

void ScreenLevelWin::OnShowReward() {
    // Must come before Reward starts, since ShowReward fades the panel in with a tween owned by
    // this same screen.
    TweenControl::KillAllTweenTrans(this);
    if (m_IsRewarded) return;
    m_IsRewarded = true;
    // After a skip this keeps the trophy from going on behind the reward. When the trophy ran to
    // its end, the call comes from PlayTrophy itself, so this must remain the last thing
    // PlayTrophy does.
    m_Trophy.Stop();
    // Restored here rather than at the end of the trophy, which a skip cuts short.
    if (Game().soundVer == kSoundVerQuietLogo) soundController()->ChangeVolumeBGM(kNormalMusic);

    for (Feature* feature : Features()) feature->ShowWinStrips(*this);
    if (animTxtComplete) {
        animTxtComplete->SetAnimation("start", false, [this] { animTxtComplete->SetAnimation("idle", true); });
    }
    SetActive(btnSkipAnim, false);
    Screen<MoneyPanel>()->BelowTopButtons().Show();
    UpdateStateBtnPiggy();
    // The handle also serves as state: OnBonusRewarded pays only while this routine runs, and
    // OnClickClose stops it.
    m_Reward = StartRoutine(Reward());
}

Routine ScreenLevelWin::Reward() {
    // The base gold is paid as it shows, so that leaving by any way loses nothing. What a tap does at once is done
    // by its handler, within the tap; this strings the steps together.
    ShowReward();
    // Cleared once per win, before the first wait; from here on only OnBonusRewarded sets it.
    m_IsMultiplied = false;
    // One listener for Next spans the whole loop, so a tap on it is not lost while another step is
    // awaited. The one for Bonus is made anew each round, since an ad without a reward lets the
    // player tap it again.
    const Tapped next(btnNext);
    while (!next.IsHeard() && !m_IsMultiplied) {
        const Tapped bonus(btnBonusReward);
        // The flag is watched as well as the taps, because an ad's reward can arrive after
        // AwaitMultiplier has given up and brought the buttons back.
        co_await Until([this, &next, &bonus] { return next.IsHeard() || bonus.IsHeard() || m_IsMultiplied; });
        if (bonus.IsHeard()) co_await AwaitMultiplier();
    }
    co_await Seconds(kLeaveDelay);
    // No interstitial after the multiplier's ad.
    ActionCompletePopup(!m_IsMultiplied);
    // Hidden only after the loading cover has been asked for, so the screen stays until then.
    Hide();
}

Routine ScreenLevelWin::AwaitMultiplier() {
    // The wait ends with the reward or after one second of game time, whichever comes first.
    const double backAt = Time::Game() + kButtonsBackDelay;
    co_await Until([this, backAt] { return m_IsMultiplied || Time::Game() >= backAt; });
    if (m_IsMultiplied) co_return;
    // No reward yet: the player may choose again.
    SetActive(btnNext, true);
    // The wheel stays stopped, so a second try offers the same multiplier as the first.
    SetActive(btnBonusReward, true);
}

void ScreenLevelWin::ShowReward() {
    if (const auto confetti = Pool::Find<ConfettiGroup>()) confetti->StopConfetti();
    SetActive(animLogo, false);
    if (canvasMainPanel) {
        canvasMainPanel->interactable = true;
        Tween(canvasMainPanel).FadeTo(1, 0.25f).OwnedBy(this);
    }
    if (vfx_reward) {
        // Switching the node off and on again restarts the effect if it is still on from an
        // earlier win.
        SetActive(vfx_reward, false);
        SetActive(vfx_reward, true);
        if (const auto burst = vfx_reward->GetInChildren<Particles>()) burst->Play();
    }
    TweenControl::ScaleFromZero(objReward, kRewardPopSeconds, {}, Ease::OutBack);

    if (!m_PaidBaseGold) PayBaseGold();
    // Takes the amount and empties the field in one step, so the next win pays afresh. The line
    // above guarantees that there is a value to take.
    const int base = *std::exchange(m_PaidBaseGold, std::nullopt);
    if (txtGoldReward) txtGoldReward->SetNumber(base);
    EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = ResourceType::Gold});
    soundController()->PlaySound(Config().soundConfig->GetRewardGet());
}

// It has no check of its own against a second payment, so call it at most once per win; ShowReward
// looks at m_PaidBaseGold before calling it.
void ScreenLevelWin::PayBaseGold() {
    const int base = Config().baseGoldEndGame();
    LevelAnalytics::GoldIn(IDataExt::Game().IsDailyChallenge() ? "endgame_daily_challenge" : "endgame", base, "Free");
    PlayerData().hybridData.AddResource(ResourceType::Gold, base, false);
    Game().goldRewardEndGame = base;
    m_PaidBaseGold = base;
}

void ScreenLevelWin::OnUpdate(float /*delta*/) {
    if (animWheel && animWheel->IsEnabled()) UpdateBonusFromWheel();
}

void ScreenLevelWin::UpdateBonusFromWheel() {
    const std::vector<Ref<Node>>& labels = animWheel->labels;
    for (size_t i = 0; i < labels.size() && i < lstBonusValue.size(); ++i) {
        // The wheel sets exactly 1 on every label but the one under the pointer, so an exact
        // comparison finds that one. Until the wheel's first update none differs, and valueBonus
        // keeps its value.
        if (labels[i]->Scale() == Vec3(1)) continue;
        const float value = lstBonusValue[i];
        // The text is rewritten only when the value changes. The initial -1 matches no configured
        // multiplier, as those are at least 1, so the first label found does set the text.
        if (value != _lastValueBonus) {
            valueBonus = _lastValueBonus = value;
            if (txtBonusReward) txtBonusReward->SetNumber(finalCoinBonus());
        }
        return;
    }
}

void ScreenLevelWin::OnClickNext() {
    SetActive(btnBonusReward, false);
    // The counter counts up the gold that the reward step paid.
    Screen<MoneyPanel>()->EffectCoinClaim({0, 0}, Config().baseGoldEndGame(), Gold(), {});
    Tick();
    // Only the display is settled here; Reward hears this same tap and leaves after its delay.
    if (animWheel) animWheel->SetEnabled(false);
    LevelAnalytics::ClickButton("continue");
}

void ScreenLevelWin::OnClickBonus() {
    SetActive(btnNext, false);
    // Stopping the wheel also stops OnUpdate from refreshing valueBonus, so the ad pays the
    // multiplier that stood when the button was tapped.
    if (animWheel) animWheel->SetEnabled(false);
    const Ref<ScreenLevelWin> self = this;
    Services()->ShowRewardAds(Bound(self, [self] { self->OnBonusRewarded(); }));
}

void ScreenLevelWin::OnBonusRewarded() {
    // A reward that comes once the screen has chosen its way out, or a second one, pays nothing.
    if (!m_Reward.IsRunning() || m_IsMultiplied) return;
    // This releases whichever wait Reward or AwaitMultiplier is in, and later makes Reward leave
    // without an interstitial.
    m_IsMultiplied = true;
    SetActive(btnNext, false);
    SetActive(btnBonusReward, false);
    const int total = finalCoinBonus();
    const int base = Config().baseGoldEndGame();
    LevelAnalytics::GoldIn(IDataExt::Game().IsDailyChallenge() ? "ra_daily_challenge" : "endgame", total - base, "SRA");
    // The base is already in the player's gold, so only the difference is added: a base of 20 at
    // x3 gives a total of 60 and adds 40.
    PlayerData().hybridData.AddResource(ResourceType::Gold, total - base, true);
    Game().goldRewardEndGame = total;
    // Saved with the frame that pays it, as the ad's reward is not given again.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (txtGoldReward) txtGoldReward->SetNumber(total);
    if (objReward) kit::Bump(objReward);
    Screen<MoneyPanel>()->EffectCoinClaim({0, 0}, total, Gold(), {});
    LevelAnalytics::SRApostition("x2_gold");
}

void ScreenLevelWin::OnClickClose() {
    Tick();
    LevelAnalytics::ClickBtnNext();
    TweenControl::KillAllTweenTrans(this);
    // Without this, Reward could still reach ActionCompletePopup and start a level after the
    // player has gone home. The base gold is kept, as ShowReward has dealt with it before this
    // button can be tapped.
    m_Reward.Stop();
    GoHome();
    Hide();
}

void ScreenLevelWin::GoHome() {
    // The cover is asked for before the event, so that the change of scene happens beneath it.
    Screen<ScreenLoading>()->ShowLoading(kHomeCoverSeconds, false, false);
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN, {.p0 = true});
}

void ScreenLevelWin::ActionCompletePopup(bool haveSFA) {
    const Kavri::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    if (haveSFA) {
        LogInfo("SFALevel : {0} --- timeDelayFullAds : {1}", game.SFALevel(), game.timeDelayFullAds());
        const Ref<GamePlayGroup> play = GamePlay();
        // Passed along with the ad requests below to count the interstitials in the gameplay
        // group; it does nothing when there is no such group.
        const Action counted = [play] {
            if (play) ++play->timeShowInter;
        };
        if (game.isSFAver >= 2) {
            if (IDataExt::Game().IsDailyChallenge()) {
                if (AdsController::isCanShowFullAds()) {
                    Services()->ShowFullAdsWithTime(game.timeDelayFullAds(), "continue_challenge", {}, counted);
                }
            } else if (!player.needAskSFA && play) {
                // For ordinary levels in this variant the decision is left to the gameplay group,
                // and is skipped while needAskSFA is set.
                play->ShowSfaAfterWinLevel();
            }
        } else if (CanGoHome() && !IDataExt::Game().IsDailyChallenge()) {
            const int level = player.level;
            // With an SFALevel of 5, flow 2 allows levels 6, 9, 12 and so on, and other flows
            // every level from 6. CanGoHome has already narrowed the levels that get this far.
            const bool condition = game.flowVer == 2 ? (level - game.SFALevel()) % 3 == 1 && game.SFALevel() < level
                                                     : game.SFALevel() < level;
            Services()->ShowFullAdsWithTimeAndCondition(condition, game.timeDelayFullAds(), "continue", {}, counted);
        } else if (IDataExt::Game().IsDailyChallenge() && game.countWinDailyChallenge % 2 == 0) {
            // In this variant a daily challenge asks only when the count of its wins is even.
            Services()->ShowFullAdsWithTimeAndCondition(game.SFALevel() < player.level, game.timeDelayFullAds(),
                                                        "continue_challenge", {}, counted);
        }
    }

    // The way on is taken right after the ad request, without waiting for a callback from it.
    if (IsNeedToGoHome()) return GoHome();
    Screen<ScreenLoading>()->ShowLoading(kNextCoverSeconds, false, false, [] { Screen<ScreenLoading>()->Hide(); });
    // Set before NEW_GAME is raised, so that its listeners find the flag in place.
    if (const Ref<InGameGroup> level = Level()) level->isTryAgain = true;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

bool ScreenLevelWin::CanGoHome() const {
    const GameConfig& config = Config();
    const int level = PlayerData().level;
    if (Game().flowVer == 2) return level > config.levelGoHomeFlowVer2;
    // With levelGoHome at 10 this holds for levels 11, 14, 17 and so on, whereas flow 2 above
    // holds for every level past its threshold.
    return level > config.levelGoHome && (level - config.levelGoHome) % 3 == 1;
}

bool ScreenLevelWin::TrySetLuckyWheelWinAnim() {
    // The lucky wheel answers through the features' IsNeedToGoHome, first in their list, for the flag it sets.
    return false;
}

bool ScreenLevelWin::IsNeedToGoHome() {
    // Every feature is asked, since some set a flag for the home screen as they answer.
    bool isWanted = TrySetLuckyWheelWinAnim();
    // The feature's call stands on the left of the ||, as the other order would skip it once one
    // feature had said yes.
    for (Feature* feature : Features()) isWanted = feature->IsNeedToGoHome() || isWanted;
    return isWanted || IDataExt::Game().IsDailyChallenge() || CanGoHome();
}

void ScreenLevelWin::SetSkinMode() {
    const LevelDifficulty difficulty = Game().LevelDifficulty();
    SetActive(groupBgNormal, difficulty == LevelDifficulty::Normal);
    SetActive(groupBgHard, difficulty == LevelDifficulty::Hard);
    SetActive(groupBgSuperHard, difficulty == LevelDifficulty::SuperHard);
    // All three backgrounds get the text, though only the one matching the difficulty is shown.
    const std::string label = fmt::format("Level {}", PlayerData().level);
    for (const Ref<Text>& text : {txtLevelNormal, txtLevelHard, txtLevelSuperHard}) {
        if (text) text->SetText(label);
    }
}

void ScreenLevelWin::UpdateStateBtnPiggy() {
    // The piggy bank's icon is among the features' strips, which ShowWinStrips brings up to date.
}

}  // namespace Kavri
