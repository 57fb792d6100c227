#include "ui/reward/PopupRewardItem.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/state/GameConfig.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/FlightTargets.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceUI.h"
#include "ui/reward/ItemReward.h"
#include "ui/screen/UIHome.h"
#include "ui/skeleton/SkeletonAnimOT.h"
#include "ui/toast/Toast.h"

namespace Kavri {

namespace {

constexpr size_t kTopRowCells = 3;
constexpr float kRevealStep = 0.1f;
constexpr float kCollectStep = 0.2f;
constexpr float kDimFade = 0.8f;
/// Where the cells fly when nothing that takes them shows, from the middle of the reveal: the play button's height.
constexpr Vec2 kPlayTarget{0, -470};

}  // namespace

void PopupRewardItem::OnCreate() {
    BasePopup::OnCreate();
    // The title is the ribbon with its heading: they pop in and shrink away together, leaving no bare ribbon.
    if (txtTitle && txtTitle->Parent()) txtTitle = txtTitle->Parent();
    SetEvent(btnTapscreen, [this] { Collect(); });
}

int PopupRewardItem::getIndexListItem(ResourceType type) const {
    const auto found =
        std::ranges::find(listItem, type, [](const Ref<ItemReward>& cell) { return cell->typeResource; });
    return found == listItem.end() ? 0 : static_cast<int>(found - listItem.begin());
}

PopupRewardItem& PopupRewardItem::SetResource(const std::vector<DataReward>& rewards, const RewardShowing& showing) {
    // A popup closed in the middle of its collect starts again from nothing.
    listItemActive.clear();
    resourceCallBack.clear();
    for (const Ref<ItemReward>& cell : listItem) cell->SetActive(false);
    for (const DataReward& reward : rewards) InitTypeItem(reward);
    haveAnimCoin = showing.isCoinFly;
    haveAnimChest = showing.isChest;
    skinName = showing.skin;
    SetActive(fxAura, showing.isAura);
    return *this;
}

void PopupRewardItem::InitTypeItem(const DataReward& reward) {
    const Ref<ItemReward> cell = listItem[getIndexListItem(reward.resourceType)];
    const auto same = std::ranges::find(listItemActive, cell);
    if (same != listItemActive.end()) {
        resourceCallBack[same - listItemActive.begin()] = reward;
        return;
    }
    listItemActive.push_back(cell);
    resourceCallBack.push_back(reward);
    cell->SetActive(true);
    cell->groupContent->SetScale(0);
    cell->GetNode().SetScale(1);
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
    const auto takeTap = [this] { btnTapscreen->SetInteractable(true); };
    if (haveAnimChest && animChest) {
        animChest->SetActive(true);
        const Ref<SkeletonAnimOT> chest = animChest->GetInChildren<SkeletonAnimOT>(Search::IncludeInactive);
        chest->SetAnimation(
            skinName, std::string("opening"), false, [this, takeTap] { RevealItems(takeTap); }, nullptr);
    } else {
        RevealItems(takeTap);
    }
}

void PopupRewardItem::RevealStart() {
    // Shown again from the end of its own collect, or in the middle of it, the last rewards' motions would go on: the
    // dim fading out under the new rewards, or the collect's end hiding them.
    m_Items.Kill();
    KillTweens(blackPanel);
    KillTweens(txtTitle);
    groupItem->SetActive(true);
    // An empty second row would hold its place in the card as a bare strip below the rewards; with a button below
    // them it keeps that button clear of the middle of the screen, where a tap collects.
    groupItemBottom->SetActive(listItemActive.size() > kTopRowCells || hasButtonBelow);
    btnTapscreen->SetInteractable(false);
    txtTapscreen->SetActive(false);
    txtTitle->SetScale(0);
    Tween(txtTitle).ScaleTo(1, 0.5f).Ease(Ease::OutBack);
    if (blackPanel) blackPanel->alpha = 1;
    SetActive(animChest, false);
    for (size_t i = 0; i < listItemActive.size(); ++i) {
        Node& cell = listItemActive[i]->GetNode();
        cell.SetParent(i < kTopRowCells ? *groupItem : *groupItemBottom);
        // A cell that an earlier reveal left in this row would keep its place there: the rows lay out in child order.
        cell.SetAsLastSibling();
        cell.SetScale(1);
    }
}

void PopupRewardItem::RevealItems(Action whenRevealed) {
    const float contentScale = listItemActive.size() == 1 ? 1.0f : 0.7f;
    Motion& sequence = m_Items = Sequence(this);
    for (size_t i = 0; i < listItemActive.size(); ++i) {
        sequence = sequence.Insert(
            0, listItemActive[i]->ActiveItem(resourceCallBack[i], contentScale, kRevealStep * static_cast<float>(i)));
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

    Motion& sequence = m_Items = Sequence(this);
    std::vector<Action> settle;
    for (size_t i = 0; i < listItemActive.size(); ++i) {
        const ResourceType type = resourceCallBack[i].resourceType;
        // Gold sends its coins to its own target; the other cells fly to theirs.
        const FlightTarget landing = FlightTargets::Find(type);
        Vec2 target = Vec2(GetNode().Position()) + kPlayTarget;
        if (landing && type == ResourceType::UnlimitedLive) {
            positionTarget->SetPosition(landing.icon->Position());
            target = Vec2(positionTarget->Position());
        } else if (landing && type != ResourceType::Gold) {
            target = Vec2(landing.icon->Position());
        }
        if (landing.onSettled) settle.push_back(landing.onSettled);
        sequence = sequence.Insert(
            0, listItemActive[i]->AnimCollectItem(kCollectStep * static_cast<float>(i), resourceCallBack[i], target,
                                                  haveAnimCoin, landing.onLand));
    }
    sequence.Call([this, settle = std::move(settle)] {
        if (!settle.empty()) settle.back()();
        listItemActive.clear();
        Hide();
    });
}

void PopupRewardItem::Hide() {
    BasePopup::Hide();
    RunOnce(hideDone);
}

void PopupRewardItem_SRAx2::OnCreate() {
    PopupRewardItem::OnCreate();
    SetEvent(btnTapscreen, [this] {
        btnClaimX2->SetInteractable(false);
        SetActive(btnClaimX2, false);
        Collect();
    });
    SetEvent(btnClaimX2, [this] { OnClaimX2Click(); });
}

PopupRewardItem_SRAx2& PopupRewardItem_SRAx2::SetResource(const std::vector<DataReward>& rewards, bool isActiveAura,
                                                          bool isCoinFly, int multi) {
    PopupRewardItem::SetResource(rewards, {.isAura = isActiveAura, .isCoinFly = isCoinFly});
    currentMultiplier = multi;
    if (m_TxtClaimX2) m_TxtClaimX2->SetText(fmt::format("Claim x{}", multi));
    return *this;
}

PopupRewardItem_SRAx2& PopupRewardItem_SRAx2::AddCallBack(Action callbackDone) {
    PopupRewardItem::AddCallBack(std::move(callbackDone));
    return *this;
}

PopupRewardItem_SRAx2& PopupRewardItem_SRAx2::AddX2CallBack(Action action) {
    onClaimX2 = std::move(action);
    return *this;
}

void PopupRewardItem_SRAx2::Show() {
    btnTapscreen->SetInteractable(false);
    btnClaimX2->SetInteractable(false);
    SetActive(btnClaimX2, true);
    haveAnimChest = false;
    RevealStart();
    BasePopup::Show();
    soundController()->PlaySound(Config().soundConfig->GetRewardGet());
    RevealItems([this] {
        btnTapscreen->SetInteractable(true);
        btnClaimX2->SetInteractable(true);
    });
}

void PopupRewardItem_SRAx2::OnClaimX2Click() {
    if (!Services()->IsRewardLoaded()) {
        Pool::Get<ToastGroup>()->Notify()->ShowAdsNotReady();
        return;
    }
    Services()->ShowRewardAds([self = Ref<PopupRewardItem_SRAx2>(*this)] {
        if (!self) return;
        self->Collect();
        self->SetActive(self->btnClaimX2, false);
        if (self->onClaimX2) self->onClaimX2();
    });
}

}  // namespace Kavri
