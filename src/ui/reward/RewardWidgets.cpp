// The small reward widgets that feature screens use.
#include "core/Kavri.h"
#include "ui/kit/Kit.h"
#include "ui/reward/RewardDisplay.h"
#include "ui/reward/RewardUI.h"

namespace Kavri {

namespace {

constexpr float kTooltipSeconds = 2;

}  // namespace

Layout RewardUI::Build() {
    return kit::RewardIcon(kit::IconOf(typeReward), {}, 130).Bind(amountTxt);
}

void RewardUI::SetAmount(int amount) {
    // Unlimited lives get the minute suffix, so 90 shows as "90m", while 90 of any other type
    // shows as plain "90".
    amountTxt->SetText(typeReward == BonusDataReward::UnlimitedLive ? fmt::format("{}m", amount)
                                                                    : std::to_string(amount));
}

Layout RewardDisplay::Build() {
    // Both members come in by reference, because the two Bind calls fill them: one icon supplies
    // the node to switch on and the text to write.
    const auto cell = [](BonusDataReward type, Ref<Node>& object, Ref<Text>& amount) {
        return kit::RewardIcon(kit::IconOf(type), {}, 120).Bind(object).Bind(amount);
    };
    return Group(kit::Icon("icons/gift", 150).Bind(iconChest), kit::Icon("icons/tick", 70).At(50, -50).Bind(iconDone),
                 kit::Tooltip(Row({.spacing = 12}, cell(BonusDataReward::Gold, objGoldReward, txtGoldAmount),
                                  cell(BonusDataReward::Shuffle, objShuffleReward, txtShuffleAmount),
                                  cell(BonusDataReward::Undo, objUndoReward, txtUndoAmount),
                                  cell(BonusDataReward::AddTube, objAddTubeReward, txtAddTubeAmount),
                                  cell(BonusDataReward::Card, objCardReward, txtCardAmount)))
                     .At(0, 90)
                     .Bind(rootObj))
        .Size(150, 150);
}

void RewardDisplay::OnEnable() {
    // Enabling the widget closes only the tooltip; the chest and tick icons keep their state. The
    // qualified name is needed throughout this class, because its own one-argument SetActive hides
    // the base's two-argument one.
    _BaseBehaviour::SetActive(rootObj, false);
}

void RewardDisplay::OnDestroy() {
    m_AutoHide.Kill();
}

void RewardDisplay::SetActive(bool isActive) {
    // Switches the tooltip alone, not the widget's own node, so the chest icon stays on screen. No
    // hide timer starts here, unlike in ToggleActive.
    _BaseBehaviour::SetActive(rootObj, isActive);
}

void RewardDisplay::ToggleActive() {
    if (!rootObj) return;
    // A timer left from an earlier showing would cut the new one short: shown at 0 s, closed at 1
    // s and shown again at 1.5 s, the tooltip would vanish at 2 s instead of 3.5 s.
    m_AutoHide.Kill();
    const bool isShown = !rootObj->IsActiveSelf();
    rootObj->SetActive(isShown);
    if (isShown) m_AutoHide = After(this, kTooltipSeconds, [this] { rootObj->SetActive(false); });
}

void RewardDisplay::UpdateDisplay(const std::vector<Reward>* listReward, bool isDone) {
    _BaseBehaviour::SetActive(iconDone, isDone);
    // Every cell goes off first, so that a type missing from the new list doesn't linger from the
    // last call. With a null list they all stay off, and only the tick is updated.
    for (const Ref<Node>& object : {objGoldReward, objShuffleReward, objUndoReward, objAddTubeReward, objCardReward}) {
        _BaseBehaviour::SetActive(object, false);
    }
    if (!listReward) return;
    const auto show = [](const Ref<Node>& object, const Ref<Text>& text, std::string amount) {
        _BaseBehaviour::SetActive(object, true);
        if (text) text->SetText(std::move(amount));
    };
    for (const Reward& reward : *listReward) {
        // Gold alone shows the bare number: 50 gold reads "50", 3 shuffles read "x3".
        const std::string times = fmt::format("x{}", reward.rewardAmount);
        switch (reward.typeReward) {
            case BonusDataReward::Gold: show(objGoldReward, txtGoldAmount, std::to_string(reward.rewardAmount)); break;
            case BonusDataReward::Undo: show(objUndoReward, txtUndoAmount, times); break;
            case BonusDataReward::Shuffle: show(objShuffleReward, txtShuffleAmount, times); break;
            case BonusDataReward::AddTube: show(objAddTubeReward, txtAddTubeAmount, times); break;
            case BonusDataReward::Card: show(objCardReward, txtCardAmount, times); break;
            // A type with no cell in this tooltip, such as UnlimitedLive, is skipped.
            default: break;
        }
    }
}

Node& RewardDisplay::GetCollectionFxStartTransform() {
    // The card cell sits inside the tooltip, so it counts only while the tooltip itself is open.
    // Otherwise the flight starts from the chest, or from the widget's own node if no chest icon
    // is bound.
    if (objCardReward && objCardReward->IsActiveInTree()) return *objCardReward;
    if (iconChest) return *iconChest;
    return GetNode();
}

}  // namespace Kavri
