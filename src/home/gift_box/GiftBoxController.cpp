/*
 * Runs the gift box during play, from sorted bottles to the paid reward. Game events arrive in
 * OnEventRaise: a sorted bottle can add a point, which is recorded at once and then shown by a
 * trail flying to the meter. A full box starts a routine that shakes the icon now and then until
 * the box is claimed or the player goes to the main screen. PayClaim pays first and then resets
 * the box through ClaimReward. Points and level live in the player's GiftBoxRecord, while the
 * colours already counted live in the current game.
 */
#include "home/gift_box/GiftBoxController.h"

#include "board/tube/Bottle.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/RandomHelper.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/gift_box/GiftBoxHolder.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "play/screens/ScreenInGame.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

/// How far below the tube the trail sets off, in world units.
constexpr float kTrailDrop = 0.8f;
constexpr float kTrailJump = 0.2f;
constexpr float kTrailSeconds = 0.7f;
constexpr float kTrailLinger = 0.2f;
constexpr float kTrailSize = 72;

bool IsNormalLevel() {
    return IDataExt::Game().gameMode == GameMode::Normal;
}

/// Analytics, which a world without the services goes without.
void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

}  // namespace

// Keeps the holder once found and searches again while there is none. The result can be null, so
// callers check it.
Ref<GiftBoxHolder> GiftBoxController::Holder() {
    // The meter is one of the in-level screen's, so that screen alone is searched rather than every node there is.
    if (m_Holder) return m_Holder;
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>()) {
        // Inactive nodes are included because UpdateVisibility switches the holder off, and it
        // must still be found to be switched on again.
        m_Holder = screen->GetNode().GetInChildren<GiftBoxHolder>(Search::IncludeInactive);
    }
    return m_Holder;
}

bool GiftBoxController::IsActive() const {
    return GetNode().IsActiveSelf();
}

void GiftBoxController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent == EventList::GamePlay::GIFTBOX_ADD_POINT) {
        OnBottleSorted(param.p0.As<Ref<Bottle>>());
    } else if (gameEvent == EventList::GamePlay::NEW_GAME) {
        OnNewGame(param.p1.AsBool(false));
    } else if (gameEvent == EventList::GamePlay::GO_MAIN) {
        StopShakeLoop();
    }
}

// Each colour earns at most one point until OnNewGame clears the list. Bottles sorted while the
// box is full, locked or outside a normal level earn nothing, and nothing is saved up for later.
void GiftBoxController::OnBottleSorted(Ref<Bottle> bottle) {
    PlayerSecret& player = PlayerData();
    if (!bottle || !player.Part<GiftBoxRecord>().IsGiftBoxUnlocked() || player.Part<GiftBoxRecord>().IsGiftBoxFull() ||
        !IsNormalLevel())
        return;
    std::vector<int>& claimed = GamePlay()->lstColorClaimPointGiftBox;
    const int colour = bottle->LastColor();
    // TryAddGiftBoxPoint changes the record, so it runs last and just for a new colour. The colour
    // is marked only after it succeeds, which lets a refused one count later.
    if (std::ranges::find(claimed, colour) != claimed.end() || !player.Part<GiftBoxRecord>().TryAddGiftBoxPoint())
        return;
    claimed.push_back(colour);
    FlyTrail(bottle, Holder());
    // The point is already in the record, so the shaking can start while the trail is still in the
    // air.
    if (player.Part<GiftBoxRecord>().IsGiftBoxFull()) OnGiftBoxFull();
}

void GiftBoxController::FlyTrail(Ref<Bottle> bottle, Ref<GiftBoxHolder> holder) {
    // With no icon to fly to, the trail is skipped but the meter is still brought up to date.
    if (!holder || !holder->iconGift) return OnPointAdded();
    Ref<Node> trail = kit::Icon("icons/star", kTrailSize).Spawn(holder->GetNode());
    trail->SetPosition(bottle->GetNode().Position() - Vec3(0, kTrailDrop, 0));
    Tween(trail)
        .JumpTo(holder->iconGift->Position(), kTrailJump, 1, kTrailSeconds)
        .Ease(Ease::InCubic)
        .OnComplete([this, trail] {
            OnPointAdded();
            After(GetNode(), kTrailLinger, [trail] {
                // The trail is a child of the holder and may have gone with it during the wait.
                if (trail) trail->Destroy();
            });
        });
}

void GiftBoxController::OnPointAdded() {
    LogInfo("[GiftBox] Point added. Points: {0}/{1}", CurrentPoints(), PointsRequired());
    if (const Ref<GiftBoxHolder> holder = Holder()) holder->UpdateProgressGiftBox(true);
}

void GiftBoxController::OnGiftBoxFull() {
    LogInfo("[GiftBox] GiftBox is FULL at level {0}!", CurrentGiftBoxLevel());
    StartShakeLoop(false);
}

void GiftBoxController::OnNewGame(bool isFromMain) {
    if (!Game().isHaveGiftBox) return;
    UpdateVisibility();
    GamePlay()->lstColorClaimPointGiftBox.clear();
    // Going to the main screen stopped the loop, so coming back with a full box starts it again,
    // after a wait. A game started from elsewhere leaves the loop as it is.
    if (PlayerPart<GiftBoxRecord>().IsGiftBoxUnlocked() && IsFull() && isFromMain) StartShakeLoop(true);
}

void GiftBoxController::StartShakeLoop(bool waitFirst) {
    // The old routine is stopped first so that two never turn the icon at once.
    m_ShakeLoop.Stop();
    m_ShakeLoop = StartRoutine(ShakeLoop(waitFirst));
}

void GiftBoxController::StopShakeLoop() {
    if (Game().isHaveGiftBox) m_ShakeLoop.Stop();
}

Routine GiftBoxController::ShakeLoop(bool waitFirst) {
    if (waitFirst) {
        co_await RealSeconds(RandomHelper::Range(cooldownMin, cooldownMax));
        // The box may have been claimed during the wait, so fullness is checked again after each
        // one.
        if (!IsFull()) co_return;
    }
    co_await Shake();
    while (IsFull()) {
        co_await RealSeconds(RandomHelper::Range(cooldownMin, cooldownMax));
        if (!IsFull()) co_return;
        co_await Shake();
    }
}

Routine GiftBoxController::Shake() {
    for (int shake = 0; shake < shakeCount; ++shake) {
        // Pauses fall between shakes only: three shakes have two pauses.
        if (shake > 0) co_await RealSeconds(shakePauseBetween);
        co_await DoSingleShake();
    }
}

Routine GiftBoxController::DoSingleShake() {
    // Gives a missing holder one frame to appear, then skips this shake.
    if (!Holder() || !Holder()->iconGift) co_await NextFrame();
    const Ref<GiftBoxHolder> holder = Holder();
    if (!holder || !holder->iconGift) co_return;
    const Ref<Node> icon = holder->iconGift;
    const Vec3 rest = icon->Rotation();
    // Two full swings within the shake.
    for (double elapsed = 0; elapsed < shakeDuration && icon; elapsed += Time::RealDelta()) {
        // The sine runs through 4 pi: the tilt peaks at an eighth of the duration, is opposite at
        // three eighths and is back at zero halfway, then does the same again.
        const auto swing = static_cast<float>(std::sin(elapsed / shakeDuration * 4 * std::numbers::pi));
        icon->SetRotation(Vec3(rest.x, rest.y, swing * shakeIntensity));
        co_await NextFrame();
    }
    // The last frame seldom falls exactly on zero, so the starting rotation is put back.
    if (icon) icon->SetRotation(rest);
}

// Resets the box without paying anything; PayClaim has paid by the time it calls this. The helper
// buttons are refreshed last, when a paid helper is already in the player's resources.
void GiftBoxController::ClaimReward() {
    if (!IsFull()) return;
    StopShakeLoop();
    PlayerPart<GiftBoxRecord>().ClaimGiftBox();
    UpdateVisibility();
    if (const auto screen = Screen<ScreenInGame>()) screen->UpdateHelperButtons();
}

// Returns nothing, and pays nothing, when the box is locked or not full. The reward goes by the
// level in the record, so it must be worked out before ClaimReward changes that record.
std::optional<Reward> GiftBoxController::PayClaim(int multiplier, bool isByAd) {
    PlayerSecret& player = PlayerData();
    if (!player.Part<GiftBoxRecord>().IsGiftBoxUnlocked() || !IsFull()) return std::nullopt;
    Reward reward = Authored<GiftBoxConfig>().GetComputedReward(player.Part<GiftBoxRecord>().giftBoxLevel);
    // The reward itself is multiplied, so the caller gets back the amount really paid: 50 gold at
    // a factor of 3 returns as 150.
    const int amount = reward.rewardAmount *= multiplier;
    // A reward with no matching resource adds nothing, yet the box is still claimed and the reward
    // returned.
    if (const std::optional<ResourceType> type = ToResourceType(reward.typeReward)) {
        player.hybridData.AddResource(*type, ToWalletAmount(*type, amount));
        if (*type == ResourceType::Gold) {
            Report(TrackingEvent::GoldIn("gift_box", amount, isByAd ? "SRA" : "Free"));
            // The multiplied amount is what gets tracked, so gold from an ad claim weighs more
            // than the same box claimed at a factor of 1.
            player.Part<GiftBoxRecord>().TrackGiftBoxGoldReceived(amount);
        }
    }
    if (isByAd) Report(TrackingEvent::SRApostition("gift_box"));
    ClaimReward();
    return reward;
}

// Also redraws the meter, which is why ClaimReward calls it after the record has changed.
void GiftBoxController::UpdateVisibility() {
    const Ref<GiftBoxHolder> holder = Holder();
    if (!holder) return;
    holder->SetActive(PlayerPart<GiftBoxRecord>().IsGiftBoxUnlocked() && IsNormalLevel());
    holder->UpdateProgressGiftBox(false);
}

int GiftBoxController::CurrentPoints() const {
    return PlayerPart<GiftBoxRecord>().giftBoxPoints;
}

int GiftBoxController::PointsRequired() const {
    return Authored<GiftBoxConfig>().GetPointsRequired(CurrentGiftBoxLevel());
}

int GiftBoxController::CurrentGiftBoxLevel() const {
    return PlayerPart<GiftBoxRecord>().giftBoxLevel;
}

bool GiftBoxController::IsFull() const {
    return PlayerPart<GiftBoxRecord>().IsGiftBoxFull();
}

float GiftBoxController::ProgressNormalized() const {
    // Three points of 12 give 0.25. The floor of 1 keeps the division off zero, and the result is
    // not capped at 1 here.
    return static_cast<float>(CurrentPoints()) / static_cast<float>(std::max(PointsRequired(), 1));
}

}  // namespace Kavri
