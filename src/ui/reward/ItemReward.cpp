/*
 * Builds one reward cell, grows it into view and later sends it off to where the reward belongs.
 * typeResource must be set before Build, which takes the picture and the node name from it, and
 * AnimCollectItem branches on it again. Both animations return their Motion, so a caller can chain
 * on it. ActiveItem comes first: it fills the cell and leaves its content raised, which the
 * collecting takes into account.
 */
#include "ui/reward/ItemReward.h"

#include "core/Kavri.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "engine/particles/Particles.h"
#include "ui/effects/FlightTargets.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceUI.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

constexpr float kCellSize = 230;
constexpr float kRise = 40;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFlySeconds = 0.5f;
/// Into the gold cell's shrinking, its coins set off.
constexpr float kCoinsAfter = 0.15f;

}  // namespace

// Gold 250 gives "250" and Undo 2 gives "x2"; unlimited lives turn their seconds into a time, and
// a BG shows its name.
std::string RewardCellText(const DataReward& reward) {
    switch (reward.resourceType) {
        case ResourceType::UnlimitedLive: return _BaseBehaviour::ConvertTimeFromSecond(reward.numberResource);
        case ResourceType::BG: return reward.nameItem;
        case ResourceType::Gold: return std::to_string(reward.numberResource);
        default: return fmt::format("x{}", reward.numberResource);
    }
}

Sprite RewardPicture(ResourceType type) {
    return kit::IconOf(type);
}

// The content has its own group inside the cell, so growing can scale and raise it while
// collecting moves the cell as a whole. imgBG is kept for ActiveItem, which may swap the picture.
Layout ItemReward::Build() {
    return Group(kit::Glow(360, kit::kGold).Inactive().Bind(fxActive),
                 Group(kit::RewardCell(RewardPicture(typeResource), {}, kCellSize)
                           .Bind(valueReward)
                           .Configure<Image>([this](Image& image) { imgBG = image; }),
                       Group(kit::SparkleBurst()).Inactive().Bind(vfx1Time))
                     .Size(kCellSize, kCellSize)
                     .Bind(groupContent))
        .Size(kCellSize, kCellSize)
        .Named(EnumName(typeResource));
}

// Everything is reset first, so a cell can be used again. The content gets scale 0 before the
// sequence starts, which keeps it unseen through timeDelay although the cell is active. It then
// rises 40 units while OutBack carries it a little past contentScale and back.
Motion ItemReward::ActiveItem(const DataReward& valueItem, float contentScale, float timeDelay) {
    SetActive(vfx1Time, false);
    SetActive(fxActive, false);
    valueReward->SetText(RewardCellText(valueItem));
    // An empty sprBG keeps the picture that Build chose.
    if (!valueItem.sprBG.empty()) imgBG->sprite = valueItem.sprBG;
    SetActive(true);
    groupContent->SetScale(0);
    groupContent->SetAnchoredPosition({0, 0});
    return Sequence(this)
        .Interval(timeDelay)
        .Append(Tween(groupContent).MoveAnchoredYTo(kRise, kGrowSeconds))
        .Join(Tween(groupContent).ScaleTo(contentScale, kGrowSeconds).Ease(Ease::OutBack))
        .Call([this] {
            SetActive(vfx1Time, true);
            if (const auto burst = vfx1Time->GetInChildren<Particles>()) burst->Play();
            SetActive(fxActive, true);
        });
}

// Gold shrinks where it is and ignores `target` and onLand. The others fly to `target`; of those,
// unlimited lives swell the lives bar on landing and the rest call onLand, if there is one.
Motion ItemReward::AnimCollectItem(float timeDelay, const DataReward& valueItem, Vec2 target, bool haveAnimCoin,
                                   Action onLand) {
    Node& cell = GetNode();
    SetActive(fxActive, false);
    Motion collect = Sequence(this).Interval(timeDelay);
    if (typeResource == ResourceType::Gold) {
        const FlightTarget gold = FlightTargets::Find(ResourceType::Gold);
        collect = collect.Append(Tween(cell).ScaleTo(0, kFlySeconds).Ease(Ease::InBack));
        // Without a gold counter to land on, or with an amount of 0, the cell just shrinks.
        if (haveAnimCoin && gold && valueItem.numberResource > 0) {
            // The time counts from the start of the sequence: with a delay of 0.2 the shrinking
            // runs from 0.2 to 0.7 and the coins leave at 0.35.
            collect = collect.Insert(timeDelay + kCoinsAfter, Sequence(this).Call([this, gold, valueItem] {
                Screen<GroupFxCoin>()->RunFXAddCoin(
                    valueItem.numberResource, Vec2(GetNode().Position()), [] {}, gold.counter, gold.icon);
            }));
        }
        return collect.Call([this] { SetActive(false); });
    }
    // The text is emptied so that the picture flies alone.
    valueReward->SetText({});
    const bool isLives = typeResource == ResourceType::UnlimitedLive;
    collect = collect.Append(Tween(cell).MoveTo(Vec3(target, 0), kFlySeconds).Ease(Ease::InBack))
                  .Join(Tween(cell).ScaleTo(0.5f, isLives ? kFlySeconds : 0.3f).Ease(Ease::InOutBack));
    // Takes back the 40 units that ActiveItem raised the content by, so the picture itself meets
    // the target and not a point above it.
    if (isLives) collect = collect.Join(Tween(groupContent).MoveAnchoredYTo(0, 0.1f));
    return collect.Call([this, isLives, onLand = std::move(onLand)] {
        PlayerData().Vibrate(HapticType::MediumImpact);
        SetActive(false);
        if (isLives) {
            if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>())
                coins->PlayRewardItemFx(Vec2(GetNode().Position()), 0.6f);
            // Raised with Live, not UnlimitedLive, because that is the type LifeResourceUI pulses
            // for.
            EventController::RaiseEvent(EventList::GamePlay::VIBRATION_RESOURCE_UI, {.p0 = ResourceType::Live});
        } else if (onLand) {
            onLand();
        }
    });
}

}  // namespace Kavri
