/*
 * Shows the gold count in a pill at the top left, opens the gold shop from it and flies coins to
 * it. The count follows no event here: it is read from the wallet when UpdateGold runs, so callers
 * refresh it after a change.
 */
#include "ui/resources/GroupGold.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/GameConfig.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/effects/FlightTargets.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceShops.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

constexpr float kFlightSeconds = 0.1f;

}  // namespace

// The icon is looked up before the pill is moved into the group, since the local layout can't be
// used afterwards. FlightLanding needs the icon and the counter, so both are filled first.
Layout GroupGold::Build() {
    Layout pill = kit::ResourcePill("icons/coin", true, 330);
    pill.Bind(goldButton).Bind(goldCountTMP);
    m_TransCoinIcon = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    return Group(std::move(pill).Dock(anchor::kTopLeft).At(40, -40),
                 Make<Kavri::EffectCoinClaim>().Stretch().Bind(m_EffectCoinClaim))
        .Stretch()
        .With<FlightLanding>(std::vector{ResourceType::Gold}, m_TransCoinIcon, goldCountTMP);
}

void GroupGold::OnStart() {
    OnTap(goldButton, this, [this] { RequestShowIAPShop(); });
}

// Checks for play itself, because the button's own state is only as fresh as the last
// CheckActiveBtnPlus.
void GroupGold::RequestShowIAPShop() {
    if (GamePlay()->isInGamePlay) return;
    ResourceShops::Open(ResourceType::Gold);
    PlayerData().Vibrate(HapticType::Selection);
}

// The count is refreshed first, so the group does not appear with an old number.
void GroupGold::SetActiveGroupGold(bool isActive) {
    UpdateGold();
    SetActive(isActive);
}

void GroupGold::UpdateGold() {
    goldCountTMP->SetText(std::to_string(PlayerData().hybridData.GetResourceCount(ResourceType::Gold)));
}

// Depends on the pill having a child named "Plus".
void GroupGold::CheckActiveBtnPlus() {
    const bool isHome = !GamePlay()->isInGamePlay;
    SetActive(goldButton->GetNode().Find("Plus"), isHome);
    goldButton->SetInteractable(isHome);
}

void GroupGold::DisableAllEffect() {
    m_EffectCoinClaim->OffEffect();
}

// The wallet is not touched here. The coins aim at the place the icon has at the time of the call.
void GroupGold::EffectCoinClaim(Vec2 spawn, int moneyAdd, int endMoney, Action callback) {
    m_EffectCoinClaim->SpawnEffect(spawn, goldCountTMP, Vec2(m_TransCoinIcon->Position()), moneyAdd, endMoney,
                                   std::move(callback), kFlightSeconds, 1, false);
    soundController()->PlaySound(Config().soundConfig->GetCoinFly());
}

}  // namespace Kavri
