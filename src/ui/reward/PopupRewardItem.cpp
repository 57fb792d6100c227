#include "ui/reward/PopupRewardItem.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceUI.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

constexpr int kTopRowCells = 3;
constexpr float kCellSize = 230;
constexpr float kRevealStep = 0.1f;
constexpr float kCollectStep = 0.2f;
constexpr float kFlySeconds = 0.5f;
constexpr float kDimFade = 0.8f;
/// Into the gold cell's shrinking, its coins set off.
constexpr float kCoinsAfter = 0.15f;

std::string CellText(const DataReward& reward) {
    switch (reward.resourceType) {
        case ResourceType::UnlimitedLive: return _BaseBehaviour::ConvertTimeFromSecond(reward.numberResource);
        case ResourceType::BG: return reward.nameItem;
        case ResourceType::Gold: return std::to_string(reward.numberResource);
        default: return fmt::format("x{}", reward.numberResource);
    }
}

/// Where a reward lands on the home screen: its bar, or the play button. Empty without a home screen.
Ref<Node> TargetOf(ResourceType type) {
    const Ref<ScreenMain> home = UIHome::ScreenMain();
    if (!home) return {};
    if (type == ResourceType::Gold && home->goldResource) return home->goldResource->GetRecIcon();
    if (type == ResourceType::UnlimitedLive && home->lifeResource) return home->lifeResource->GetRecIcon();
    return home->btnPlayTransform();
}

}  // namespace

Layout PopupRewardItem::Build() {
    return kit::Curtain(
        Group(kit::Rays(1100).Bind(fxAura),
              Column({.spacing = 50}, kit::Ribbon("Rewards", kit::Hue::Blue, 640).Bind(txtTitle),
                     kit::Chest("1", 420).Inactive().Bind(animChest), Row({.spacing = 30}).Bind(groupItem),
                     Row({.spacing = 30}).Bind(groupItemBottom), kit::Prompt("Tap to continue").Bind(txtTapscreen)),
              kit::TapAnywhere().Named("Continue").Bind(btnTapscreen))
            .Stretch());
}

void PopupRewardItem::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnTapscreen, [this] { Collect(); });
}

PopupRewardItem& PopupRewardItem::SetResource(const std::vector<DataReward>& rewards, const RewardShowing& showing) {
    // Cells are made afresh, so that a popup closed in the middle of a collect shows nothing stale.
    groupItem->DestroyChildren();
    groupItemBottom->DestroyChildren();
    listItemActive.clear();
    resourceCallBack.clear();
    for (const DataReward& reward : rewards) {
        const auto same = std::ranges::find(resourceCallBack, reward.resourceType, &DataReward::resourceType);
        if (same != resourceCallBack.end()) {
            *same = reward;
            continue;
        }
        resourceCallBack.push_back(reward);
    }
    haveAnimCoin = showing.isCoinFly;
    haveAnimChest = showing.isChest;
    skinName = showing.skin;
    SetActive(fxAura, showing.isAura);
    return *this;
}

PopupRewardItem& PopupRewardItem::AddCallBack(Action callbackDone) {
    hideDone = std::move(callbackDone);
    return *this;
}

void PopupRewardItem::ShowDemo() {
    SetResource({DataReward(ResourceType::AddTube, 1)}).Show();
}

void PopupRewardItem::Show() {
    RevealStart();
    BasePopup::Show();
    soundController()->PlaySound(Config().soundConfig->GetRewardGet());
    if (haveAnimChest) {
        animChest->SetActive(true);
        const Ref<SkeletonAnimOT> chest = animChest->GetInChildren<SkeletonAnimOT>(Search::IncludeInactive);
        chest->SetAnimation(
            skinName, std::string("opening"), false,
            [this] { RevealItems([this] { btnTapscreen->SetInteractable(true); }); }, nullptr);
    } else {
        RevealItems([this] { btnTapscreen->SetInteractable(true); });
    }
}

void PopupRewardItem::RevealStart() {
    if (blackPanel) blackPanel->alpha = 1;
    btnTapscreen->SetInteractable(false);
    txtTapscreen->SetActive(false);
    txtTitle->SetScale(0);
    Tween(txtTitle).ScaleTo(1, 0.5f).Ease(Ease::OutBack);
    SetActive(animChest, false);
    for (size_t i = 0; i < resourceCallBack.size(); ++i) {
        const DataReward& reward = resourceCallBack[i];
        Node& row = i < kTopRowCells ? *groupItem : *groupItemBottom;
        Ref<Node> cell;
        kit::RewardCell(kit::IconOf(reward.resourceType), CellText(reward), kCellSize).Bind(cell).Spawn(row);
        cell->SetScale(0);
        listItemActive.push_back(cell);
    }
}

void PopupRewardItem::RevealItems(Action whenRevealed) {
    const float contentScale = listItemActive.size() == 1 ? 1.0f : 0.85f;
    Motion sequence = Sequence(this);
    for (size_t i = 0; i < listItemActive.size(); ++i) {
        sequence = sequence.Insert(kRevealStep * static_cast<float>(i),
                                   Tween(listItemActive[i]).ScaleTo(contentScale, 0.3f).Ease(Ease::OutBack));
    }
    sequence.Call([this, whenRevealed = std::move(whenRevealed)] {
        txtTapscreen->SetActive(true);
        if (whenRevealed) whenRevealed();
    });
}

void PopupRewardItem::Collect() {
    btnTapscreen->SetInteractable(false);
    SetActive(fxAura, false);
    txtTapscreen->SetActive(false);
    SetActive(animChest, false);
    Tween(txtTitle).ScaleTo(0, 0.3f).Ease(Ease::InBack);
    if (blackPanel) Tween(blackPanel).FadeTo(0, kDimFade);
    soundController()->PlaySound(Config().soundConfig->GetRewardIconWhoosh());
    Motion sequence = Sequence(this);
    for (size_t i = 0; i < listItemActive.size(); ++i) {
        CollectItem(*listItemActive[i], resourceCallBack[i], kCollectStep * static_cast<float>(i), sequence);
    }
    sequence.Call([this] {
        if (const Ref<ScreenMain> home = UIHome::ScreenMain()) home->DisableFX();
        listItemActive.clear();
        Hide();
    });
}

void PopupRewardItem::CollectItem(Node& cell, const DataReward& reward, float delay, Motion& sequence) {
    const ResourceType type = reward.resourceType;
    const Ref<Node> target = TargetOf(type);
    Motion flight = Sequence(this);
    if (type == ResourceType::Gold || !target) {
        flight = flight.Append(Tween(cell).ScaleTo(0, kFlySeconds).Ease(Ease::InBack));
        const Ref<ScreenMain> home = UIHome::ScreenMain();
        if (type == ResourceType::Gold && haveAnimCoin && home) {
            const int amount = reward.numberResource;
            flight = flight.Insert(kCoinsAfter, Sequence(this).Call([amount, cellRef = Ref<Node>(cell), home] {
                UIGroup::GroupFxCoin()->RunFXAddCoin(
                    amount, Vec2(cellRef->Position()), [] {}, home->goldResource->GetText(),
                    home->goldResource->GetRecIcon());
            }));
        }
        flight = flight.Call([cellRef = Ref<Node>(cell)] {
            if (cellRef) cellRef->SetActive(false);
        });
    } else {
        flight = flight.Append(Tween(cell).MoveTo(target->Position(), kFlySeconds).Ease(Ease::InBack))
                     .Join(Tween(cell).ScaleTo(0.5f, 0.3f).Ease(Ease::InOutBack))
                     .Call([type, cellRef = Ref<Node>(cell)] {
                         if (cellRef) cellRef->SetActive(false);
                         IDataExt::PlayerData().Vibrate(HapticType::MediumImpact);
                         if (type == ResourceType::UnlimitedLive) {
                             EventController::RaiseEvent(EventList::GamePlay::VIBRATION_RESOURCE_UI,
                                                         {.p0 = ResourceType::Live});
                         } else if (const Ref<ScreenMain> home = UIHome::ScreenMain()) {
                             home->AnimBtnPlay();
                             home->ActiveFxReward(1);
                         }
                     });
    }
    sequence = sequence.Insert(delay, flight);
}

void PopupRewardItem::Hide() {
    BasePopup::Hide();
    RunOnce(hideDone);
}

}  // namespace Kavri
