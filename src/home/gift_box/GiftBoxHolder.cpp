/*
 * Draws the gift box meter and carries a claim from tap to payment. Points and level are read from
 * GiftBoxRecord at each refresh, so the meter must be told to update after they change. A tap on a
 * full box opens PopupGiftBox with two actions, and both end in Credit, which lets the controller
 * decide whether anything is paid. What was paid then flies out of the popup, which closes through
 * a callback given to the effect.
 */
#include "home/gift_box/GiftBoxHolder.h"

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/GameConfig.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/gift_box/GiftBoxController.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/gift_box/PopupGiftBox.h"
#include "play/board/InGameGroup.h"
#include "play/screens/ButtonHelper.h"
#include "play/screens/ScreenInGame.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

constexpr float kFillSeconds = 0.2f;

// Gives an empty Ref when the level screen is absent or the type has no button there, gold
// included, so callers must check the result.
Ref<ButtonHelper> HelperButtonOf(ResourceType type) {
    const Ref<ScreenInGame> screen = Screen<ScreenInGame>();
    if (!screen) return {};
    if (type == ResourceType::Undo) return screen->btnUndo;
    if (type == ResourceType::Shuffle) return screen->btnShuffle;
    if (type == ResourceType::AddTube) return screen->btnAddTube;
    return {};
}

Ref<GiftBoxController> Controller() {
    return Pool::Find<GiftBoxController>();
}

}  // namespace

Layout GiftBoxHolder::Build() {
    // The whole meter takes the tap, so that none passes through it to a tube beneath.
    Layout meter =
        Column({.spacing = -18},
               Group(kit::Glow(260, kit::kGold).Inactive().Bind(fullGlow), kit::Icon("icons/gift", 150).Bind(iconGift))
                   .Size(170, 160),
               Group(kit::ProgressBar({170, 50}, kit::Hue::Pink).Bind(gauge),
                     kit::Badge("1", kit::Hue::Violet, 52).Bind(txtLevel))
                   .Size(170, 50))
            .Size(170, 192);
    return Group(kit::Tappable(std::move(meter)).Named("GiftBox").Bind(btnGift)).Size(170, 192);
}

void GiftBoxHolder::OnStart() {
    SetEvent(btnGift, [this] { OnClickGiftBox(); });
    UpdateProgressGiftBox(false);
}

void GiftBoxHolder::UpdateProgressGiftBox(bool haveAnim) {
    const PlayerSecret& player = PlayerData();
    // At least 1, because the share below divides by it.
    const int need =
        std::max(Authored<GiftBoxConfig>().GetPointsRequired(player.Part<GiftBoxRecord>().giftBoxLevel), 1);
    // Points above the requirement are cut to it: with 99 points and 10 needed, the label reads
    // 10/10 and the bar stands at 1.
    const int points = std::min(player.Part<GiftBoxRecord>().giftBoxPoints, need);
    const float share = static_cast<float>(points) / static_cast<float>(need);
    if (haveAnim) {
        gauge->AnimateTo(share, kFillSeconds);
        kit::Bump(iconGift);
    } else {
        gauge->SetValue(share);
    }
    gauge->label->SetText(fmt::format("{}/{}", points, need));
    txtLevel->SetText(std::to_string(player.Part<GiftBoxRecord>().giftBoxLevel));
    // Fullness is asked of the record, which compares the stored points with the configured
    // requirement, not with the clamped values above.
    SetActive(fullGlow, player.Part<GiftBoxRecord>().IsGiftBoxFull());
}

void GiftBoxHolder::OnClickGiftBox() {
    // Until the box is unlocked and full, a tap has no effect.
    if (!PlayerPart<GiftBoxRecord>().IsGiftBoxUnlocked() || !PlayerPart<GiftBoxRecord>().IsGiftBoxFull()) return;
    // The claim does not open while the level is shuffling or using a key. Without a level group
    // there is nothing to wait for.
    if (const auto level = Pool::Find<InGameGroup>(); level && (level->isShuffle || level->isUsingKey())) return;
    Services()->PushEvent(TrackingEvent::ClickButton("claim_gift_box"));
    const GiftBoxConfig& config = Authored<GiftBoxConfig>();
    // Computed for the current level, before a claim raises it. This is the plain amount that the
    // popup shows; the multiplier is passed beside it and not yet applied.
    const Reward reward = config.GetComputedReward(PlayerPart<GiftBoxRecord>().giftBoxLevel);
    const int multiplier = config.GetRAMultiplier(reward);
    Screen<PopupGiftBox>()->ShowWithType(
        reward.typeReward, reward.rewardAmount, multiplier, [this] { Credit(1, false); },
        [this, multiplier] {
            // The reward comes after the ad, by which time the meter may have gone with its
            // screen. The callback therefore keeps a Ref and checks it before paying, in place of
            // a bare this.
            Services()->ShowRewardAds([self = Ref<GiftBoxHolder>(*this), multiplier] {
                if (self) self->Credit(multiplier, true);
            });
        });
}

void GiftBoxHolder::Credit(int multiplier, bool isByAd) {
    const Ref<GiftBoxController> controller = Controller();
    const Ref<PopupGiftBox> popup = Screen<PopupGiftBox>();
    // An empty result means nothing was paid, either because there is no controller or because
    // PayClaim refused, as it does for a second claim on a box already emptied.
    const std::optional<Reward> paid = controller ? controller->PayClaim(multiplier, isByAd) : std::nullopt;
    const std::optional<ResourceType> type = paid ? ToResourceType(paid->typeReward) : std::nullopt;
    // With nothing paid, or a reward that has no resource type to fly, no effect will run to close
    // the popup, so it is closed here.
    if (!popup || !type) {
        if (popup) popup->Hide();
        return;
    }
    AnimFX(*type, paid->rewardAmount);
}

void GiftBoxHolder::AnimFX(ResourceType type, int amount) {
    const Ref<PopupGiftBox> popup = Screen<PopupGiftBox>();
    if (!popup) return;
    // Handed to the effect instead of being called here: the flight starts from the popup's
    // picture, whose position is read below while the popup is still up.
    const auto hide = [popup] {
        if (popup) popup->Hide();
    };
    if (type == ResourceType::Gold) {
        const Ref<MoneyPanel> counter = Screen<MoneyPanel>();
        Screen<GroupFxCoin>()->RunFXAddCoin(amount, Vec2(popup->imgCoin->Position()), hide, counter->txtGold(),
                                            counter->recIconCoin());
    } else {
        // To the level screen's button of that helper, whose count goes up as it lands.
        const Ref<ButtonHelper> button = HelperButtonOf(type);
        // If the helper's button can't be found, the effect gets empty Refs for its text and its
        // target.
        Screen<GroupFxHelper>()->RunFXAddCoin(type, amount, popup->PosImgReward(type), hide,
                                              button ? button->txtPool : Ref<Text>(),
                                              button && button->btn ? Ref<Node>(button->btn->GetNode()) : Ref<Node>());
    }
}

}  // namespace Kavri
