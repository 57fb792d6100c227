/*
 * Builds and resets the icon pool that the flights share. The icons and their root start inactive,
 * and OffEffect returns them to that state.
 */
#include "ui/effects/ClaimFlight.h"

#include "ui/kit/Kit.h"

namespace Kavri {

Layout ClaimFlight::Build() {
    Layout pool = Group().Stretch().Bind(EffectCoins);
    // Each pass binds one more icon into effectCoins, the list that hiding and sprite changes
    // walk.
    for (int i = 0; i < m_PoolSize; ++i) pool.Children(kit::Icon(m_Icon, m_IconSize).Inactive().Bind(effectCoins));
    return Group(std::move(pool.Inactive()), Group().Size(1, 1).Bind(positionStart)).Stretch();
}

void ClaimFlight::OnCreate() {
    EffectCoins->SetActive(false);
}

void ClaimFlight::HideIcons() {
    for (const Ref<Node>& icon : effectCoins) icon->SetActive(false);
}

void ClaimFlight::OffEffect() {
    currentSequence.Kill();
    currentSequence = {};
    HideIcons();
    EffectCoins->SetActive(false);
}

void ClaimFlight::ChangeSprite(Sprite sprite) {
    // Idle icons are inactive, so the search has to include inactive nodes to find their images.
    for (const Ref<Node>& icon : effectCoins) icon->GetInChildren<Image>(Search::IncludeInactive)->sprite = sprite;
}

}  // namespace Kavri
