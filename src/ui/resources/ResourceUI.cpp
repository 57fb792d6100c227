/*
 * Drives the gold and lives bars: what they show, what a tap does and when they redraw or swell.
 * Each bar's Init sets its type and tap action, subscribes through Listen, draws once and then
 * calls ResourceUI::Init to attach the button. While a bar is enabled it is registered as a
 * landing place for flights.
 */
#include "ui/resources/ResourceUI.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/state/HybridConfig.h"
#include "core/util/CurrencyFormat.h"
#include "core/util/SequenceHelper.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/FlightTargets.h"
#include "ui/resources/ResourceShops.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

// A bar may have no button. onClick is read at the tap, so an action assigned later still takes
// effect.
void ResourceUI::Init() {
    if (m_Btn)
        SetEvent(m_Btn, [this] {
            if (onClick) onClick();
        });
}

void ResourceUI::Listen(std::initializer_list<ResourceType> redrawTypes, ResourceType pulseType) {
    // The types are copied because an initializer_list's values end with the call, while the
    // handler lives on.
    std::vector<ResourceType> types(redrawTypes);
    OnEvent(this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this, types](const EventParam& param) {
        if (SequenceHelper::Contains(types, param.p0.As<ResourceType>())) UpdateUI();
    });
    OnEvent(this, EventList::GamePlay::VIBRATION_RESOURCE_UI, [this, pulseType](const EventParam& param) {
        if (param.p0.As<ResourceType>() == pulseType) Pulse();
    });
}

// The base LandingTypes returns `type`, so that must be set by now; the bars do it in Init.
void ResourceUI::OnEnable() {
    FlightTargets::Register(*this, LandingTypes(), {.icon = m_icon, .counter = GetText()});
}

void ResourceUI::OnDisable() {
    FlightTargets::Unregister(*this);
}

// Scale and tweens are reset first, so quick repeated pulses each start from 1 and cannot add up.
void ResourceUI::Pulse() {
    Node& bar = GetNode();
    bar.SetScale(1);
    KillTweens(bar);
    Tween(bar).ScaleTo(kPulseScale, kPulseSeconds).OnComplete([this] { GetNode().SetScale(1); });
}

void GoldResourceUI::Init() {
    type = ResourceType::Gold;
    // With isCanClick false the whole tap is dropped, its vibration, tracking and sound included.
    onClick = [this] {
        if (!isCanClick) return;
        PlayerData().Vibrate(HapticType::Selection);
        ResourceShops::Open(ResourceType::Gold);
        Services()->PushEvent(TrackingEvent::ClickButton("gold_bar_home"));
        soundController()->PlaySound(Config().soundConfig->GetSfxButton());
    };
    Listen({ResourceType::Gold}, ResourceType::Gold);
    UpdateUI();
    ResourceUI::Init();
}

void GoldResourceUI::UpdateUI() {
    m_Text->SetText(CurrencyFormat::FormatMoney(PlayerData().hybridData.GetResourceCount(ResourceType::Gold)));
}

// A tap vibrates in each case, but the shop opens only when lives are short and not unlimited.
// Either kind of life redraws the bar, while the pulse listens for Live, the type ItemReward
// raises even when unlimited lives land.
void LifeResourceUI::Init() {
    type = ResourceType::Live;
    onClick = [] {
        PlayerData().Vibrate(HapticType::Selection);
        if (!PlayerData().IsNotFullLives() || PlayerData().IsUnlitmitedLives()) return;
        ResourceShops::Open(ResourceType::Live);
    };
    Listen({ResourceType::Live, ResourceType::UnlimitedLive}, ResourceType::Live);
    UpdateUI();
    ResourceUI::Init();
}

// Unlimited time takes precedence: with 90 seconds of it and 3 lives, the bar shows the 90 seconds
// and hides the count. Without it and with a maxLife of 5, 3 lives show "3" and the refill time,
// and 5 show "Full".
void LifeResourceUI::UpdateUI() {
    HybridData& wallet = PlayerData().hybridData;
    const int unlimited = wallet.GetResourceCount(ResourceType::UnlimitedLive);
    SetActive(m_Unlimited, unlimited > 0);
    SetActive(m_LifeCount, unlimited <= 0);
    if (unlimited > 0) return m_Text->SetText(CurrencyFormat::FormatTime(unlimited));
    const int lives = wallet.GetResourceCount(ResourceType::Live);
    m_LifeCount->SetText(std::to_string(lives));
    m_Text->SetText(lives < HybridConfig().lifeConfig.maxLife ? CurrencyFormat::FormatTime(wallet.timeRefillLeft)
                                                              : "Full");
}

}  // namespace Kavri
