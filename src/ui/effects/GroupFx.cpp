/*
 * Runs reward flights inside overlay popups: each run method settles the counter and icon to fly
 * to, plays a sound and hands over to its claim effect. The gold and helper overlays read the
 * total from the player data, which must include the new amount by then because the counter runs
 * up to it, and they block taps until the flight ends or is disabled. The event-point overlay
 * takes its end value from the caller and blocks nothing.
 */
#include "ui/effects/GroupFx.h"

#include "core/audio/SoundController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/effects/FlightTargets.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

constexpr float kCoinFlight = 0.1f;
constexpr float kHelperFlight = 0.5f;
constexpr float kHelperScale = 0.65f;
constexpr int kMiscIcons = 5;

/// The caller's counter; else, for a resource, the counter of its target that shows; else the overlay gold counter.
void ResolveTarget(std::optional<ResourceType> type, Ref<Text>& text, Ref<Node>& icon) {
    // A caller that passes a counter keeps its own icon too, even an empty one, which WorldOf
    // turns into the world origin.
    if (text) return;
    // A target that has an icon but no counter is passed over here, and the overlay gold counter
    // is used instead.
    if (const FlightTarget target = type ? FlightTargets::Find(*type) : FlightTarget{}; target.counter) {
        text = target.counter;
        icon = target.icon;
        return;
    }
    const Ref<MoneyPanel> panel = Screen<MoneyPanel>();
    if (!panel) return;
    text = panel->txtGold();
    icon = panel->recIconCoin();
}

Vec2 WorldOf(const Ref<Node>& node) {
    return node ? Vec2(node->Position()) : Vec2(0);
}

void PlayCoinFly() {
    _BaseBehaviour::soundController()->PlaySound(IDataExt::Config().soundConfig->GetCoinFly());
}

Layout Blocker(Ref<Node>& blockClick) {
    return Layout("BlockClick").Stretch().BlocksPointer().Inactive().Bind(blockClick);
}

}  // namespace

Layout GroupFxCoin::Build() {
    return kit::Overlay(Group(Blocker(blockClick), Make<EffectCoinClaim>().Stretch().Bind(fxCoin)).Stretch());
}

void GroupFxCoin::SetBlockClick(bool isBlocking) {
    // The overlay stays active when the blocker is lowered, so sparkles that outlast the flight
    // can still show.
    GetNode().SetActive(true);
    blockClick->SetActive(isBlocking);
    GetNode().takesPointer = isBlocking;
}

void GroupFxCoin::RunFXAddCoin(int amount, Vec2 spawn, Action callback, Ref<Text> txtMoney, Ref<Node> coinIcon) {
    ResolveTarget(ResourceType::Gold, txtMoney, coinIcon);
    m_TxtMoney = txtMoney;
    m_TransCoinIcon = coinIcon;
    // Raised before SpawnEffect, which calls back at once for an amount of 0 or less: raised
    // afterwards, the blocker would stay up.
    SetBlockClick(true);
    PlayCoinFly();
    const int gold = PlayerData().hybridData.GetResourceCount(ResourceType::Gold);
    fxCoin->SpawnEffect(
        spawn, txtMoney, WorldOf(coinIcon), amount, gold,
        [this, callback = std::move(callback)] {
            // Lowered before the callback, so that a callback which starts another flight can
            // raise it again and have it stay raised.
            SetBlockClick(false);
            if (callback) callback();
        },
        kCoinFlight, 1, false);
}

void GroupFxCoin::DisableEffect() {
    fxCoin->OffEffect();
    SetBlockClick(false);
}

void GroupFxCoin::PlayRewardItemFx(Vec2 position, float scale) {
    GetNode().SetActive(true);
    fxCoin->PlayRewardItemFx(position, scale);
}

Layout GroupFxHelper::Build() {
    return kit::Overlay(
        Group(Blocker(blockClick), Make<EffectCoinClaim>("icons/undo", 1, 150).Stretch().Bind(fxCoin)).Stretch());
}

void GroupFxHelper::RunFXAddCoin(ResourceType type, int amount, Vec2 spawn, Action callback, Ref<Text> txtMoney,
                                 Ref<Node> coinIcon, bool isWeeklyTask) {
    ResolveTarget(type, txtMoney, coinIcon);
    m_TxtMoney = txtMoney;
    m_TransCoinIcon = coinIcon;
    GetNode().SetActive(true);
    // Types other than Undo and Shuffle fly the sprAddTube picture, unless the weekly one replaces
    // it below.
    Sprite sprite = type == ResourceType::Undo ? sprUndo : type == ResourceType::Shuffle ? sprShuffle : sprAddTube;
    if (isWeeklyTask && sprPointWeeklyTask) sprite = sprPointWeeklyTask;
    fxCoin->ChangeSprite(sprite);
    const int total = PlayerData().hybridData.GetResourceCount(type);
    blockClick->SetActive(true);
    GetNode().takesPointer = true;
    PlayCoinFly();
    fxCoin->SpawnEffect(
        spawn, txtMoney, WorldOf(coinIcon), amount, total,
        [this, callback = std::move(callback)] {
            blockClick->SetActive(false);
            GetNode().takesPointer = false;
            if (callback) callback();
        },
        kHelperFlight, kHelperScale, true);
}

void GroupFxHelper::DisableEffect() {
    fxCoin->OffEffect();
    blockClick->SetActive(false);
    GetNode().takesPointer = false;
}

Layout GroupFxMisc::Build() {
    return kit::Overlay(Make<EffectMiscClaim>(sprPointWeeklyTask, kMiscIcons, 96).Stretch().Bind(fx));
}

void GroupFxMisc::RunFXAddCoin(const std::string& kind, int addValue, int endValue, Vec2 spawn, Action onEach,
                               Action onAll, Ref<Text> txtMoney, Ref<Node> coinIcon) {
    // Without a resource type the registered targets are not asked, and a missing counter goes
    // straight to the overlay gold counter.
    ResolveTarget(std::nullopt, txtMoney, coinIcon);
    m_TxtMoney = txtMoney;
    m_TransCoinIcon = coinIcon;
    GetNode().SetActive(true);
    if (kind == "weekly") fx->ChangeSprite(sprPointWeeklyTask);
    PlayCoinFly();
    // With five icons, an addValue of 12 adds 2 per landing, and the last 2 appear when all have
    // landed.
    fx->SpawnEffect(spawn, WorldOf(coinIcon), txtMoney, addValue, endValue, kMiscIcons, kHelperFlight, kHelperScale,
                    std::move(onEach), std::move(onAll));
}

void GroupFxMisc::DisableEffect() {
    fx->OffEffect();
}

}  // namespace Kavri
