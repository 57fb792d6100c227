// The obstacles that span several tubes: lock boxes, wood trays and carpets, one view to a group, and the refill
// counters under spawn tubes.
#include <algorithm>

#include "board/obstacle/Carpet.h"
#include "board/obstacle/IceFreeze.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/tube/Bottle.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "ui/kit/Kit.h"

namespace Kavri {
namespace {

// The tray has one scale for a board at its normal scale and another for any other; it is chosen,
// not worked out from the board's scale.
constexpr float kIceTrayScale = 1.053f;
constexpr float kIceTrayScaleResized = 1.07f;
constexpr float kCarpetLeft = 0.5f;
constexpr float kCarpetDown = 0.05f;
// Each further carpet group is set this much lower in z, so that no two carpets share a depth.
constexpr float kCarpetDepthStep = 0.001f;
constexpr float kRefillerBelow = 0.85f;
constexpr float kOpeningBelowBox = 0.95f;
constexpr float kOpeningLasts = 1.5f;

/// The burst of a lock box that opens, larger for a box over more tubes.
Layout OpeningBurst(int numBox) {
    // One tube gives 1.7 and three give 2.7; a count of zero or less is treated as one. The glow
    // is drawn at 80 percent of that, 2.16 for three tubes.
    const float size = 1.2f + 0.5f * static_cast<float>(std::max(numBox, 1));
    return Layout("VfxOpenLockBox")
        .Order(Layer::WorldEffects, 20)
        .Children(WorldPicture("kit/rays").Size(size, size).Tint(kit::kGold.WithAlpha(0.8f)).Additive(),
                  WorldPicture("kit/glow").Size(size * 0.8f, size * 0.8f).Additive());
}

bool TakesLockBox(const Bottle& bottle) {
    return bottle.IsLockBox();
}
int LockBoxKey(const Bottle& bottle) {
    return bottle.IdLockBox();
}
bool TakesIceTray(const Bottle& bottle) {
    return bottle.IsIceFreezeBottle();
}
// Reads the first OBIM entry unchecked, so it may be called only after TakesIceTray has said yes,
// as GroupBy does.
int IceTrayKey(const Bottle& bottle) {
    return bottle.bottleData->OBIM[0].MCI;
}
bool TakesCarpet(const Bottle& bottle) {
    return bottle.IsCarpet();
}
// Relies on TakesCarpet in the same way, since OVBIM is followed without a test.
int CarpetKey(const Bottle& bottle) {
    return bottle.bottleData->OVBIM->CAI;
}

}  // namespace

// Groups stand in the order in which their keys first appear, and tubes within a group in board
// order: keys 7, 3, 7 give group 7 with the first and third tube, then group 3 with the second.
// That order matters, because a group's first tube holds the reference to its view.
std::vector<BottleGroup> InGameGroup::GroupBy(bool (*takes)(const Bottle&), int (*key)(const Bottle&)) const {
    std::vector<BottleGroup> groups;
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (!bottle || !bottle->bottleData || !takes(*bottle)) continue;
        const int k = key(*bottle);
        auto group = std::ranges::find(groups, k, &BottleGroup::key);
        // The iterator is taken anew from insert, as growing the vector can make the old one
        // invalid.
        if (group == groups.end()) group = groups.insert(groups.end(), BottleGroup{k, {}});
        group->bottles.push_back(bottle);
    }
    return groups;
}

// Stores the grouping as a function and not as a result, so each later call sorts the tubes as
// they are then, and a tube freed from its obstacle drops out. The removal methods do nothing
// until this has been set.
void InGameGroup::GroupAndSpawnIceFreeze() {
    groupedIceFreezeBottles = [this] { return GroupBy(TakesIceTray, IceTrayKey); };
    for (const BottleGroup& group : groupedIceFreezeBottles()) SpawnIceFreezeAtGroupCenter(group.bottles);
}

void InGameGroup::GroupAndSpawnLockBox() {
    groupedLockBoxBottles = [this] { return GroupBy(TakesLockBox, LockBoxKey); };
    for (const BottleGroup& group : groupedLockBoxBottles()) SpawnLockBoxAtGroupCenter(group.bottles);
}

void InGameGroup::GroupAndSpawnCarpet() {
    groupedCarpetBottles = [this] { return GroupBy(TakesCarpet, CarpetKey); };
    // Counts the groups, not the tubes, and gives each carpet its own depth.
    int index = 0;
    for (const BottleGroup& group : groupedCarpetBottles()) SpawnCarpetGroupCenter(group.bottles, index++);
}

void InGameGroup::SpawnRefiller() {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->IsSpawn()) SpawnRefillerAtBottle(bottle);
    }
}

// Empty references count neither in the sum nor in the divisor. With no tubes the result is the
// origin, without a division by zero.
Vec3 InGameGroup::CalculateGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup) {
    Vec3 sum(0);
    int count = 0;
    for (const Ref<Bottle>& bottle : bottleGroup) {
        if (!bottle) continue;
        sum += bottle->GetNode().Position();
        ++count;
    }
    return count ? sum / static_cast<float>(count) : sum;
}

// Builds the box only the first time and keeps it on the group's first tube. Calling it again for
// the same group moves the existing box to the present centre.
void InGameGroup::SpawnLockBoxAtGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup) {
    if (bottleGroup.empty() || !bottleGroup.front()) return;
    const Vec3 centre = CalculateGroupCenter(bottleGroup);
    const Ref<Bottle> first = bottleGroup.front();
    if (!first->lockBox) {
        Ref<LockBox> box;
        Make<LockBox>().Bind(box).Spawn(m_BottleParent);
        box->GetNode().SetScale(LockBox::kScaleOnBoard);
        box->SetupLockAndBox(static_cast<int>(bottleGroup.size()), first->IdLockBox());
        first->lockBox = box;
    }
    first->lockBox->GetNode().SetPosition(centre);
    for (const Ref<Bottle>& bottle : bottleGroup) {
        // Scaled to nothing so that the box stands in their place; the tubes stay in the list, and
        // their positions still give the centre.
        if (bottle && bottle->IsLockBox()) bottle->GetNode().SetScale(0);
    }
}

// Works on a grouping taken before the first tube is freed, so the whole group is still at hand
// when the box itself is opened below.
void InGameGroup::RemoveLockBox(int klt) {
    if (!groupedLockBoxBottles) return;
    for (const BottleGroup& group : groupedLockBoxBottles()) {
        if (group.key != klt || group.bottles.empty()) continue;
        for (const Ref<Bottle>& bottle : group.bottles) {
            if (bottle) bottle->RemoveLockBox();
        }
        const Ref<Bottle> first = group.bottles.front();
        if (!first) continue;
        if (first->lockBox) {
            // The burst comes before OnUnLockBox because it reads the position of the box.
            VFXOpenLockBox(static_cast<int>(group.bottles.size()), first->lockBox->GetNode());
            first->lockBox->OnUnLockBox();
        }
        // The tubes have given up their key, so the live grouping no longer holds this box.
        soundController()->PlaySound(Config().soundConfig->sfx_unlock_bag);
    }
}

// Looks at the first tube of the group, the only one that SpawnLockBoxAtGroupCenter gives the box
// to. The result is empty when no group has this key.
Ref<LockBox> InGameGroup::GetLockBoxByKLT(int klt) const {
    if (!groupedLockBoxBottles) return {};
    for (const BottleGroup& group : groupedLockBoxBottles()) {
        if (group.key == klt && !group.bottles.empty() && group.bottles.front()) return group.bottles.front()->lockBox;
    }
    return {};
}

void InGameGroup::VFXOpenLockBox(int numBox, Ref<Node> lockBox) {
    if (!lockBox) return;
    // Hung on this group's node and not on the box, so the burst does not depend on how long the
    // box stays.
    Node& burst = OpeningBurst(numBox).Spawn(GetNode());
    burst.SetPosition(lockBox->Position() - Vec3(0, kOpeningBelowBox, 0));
    const Ref<Node> burstRef = burst;
    After(burst, kOpeningLasts, [burstRef] {
        if (burstRef) burstRef->Destroy();
    });
}

void InGameGroup::SpawnIceFreezeAtGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup) {
    if (bottleGroup.empty() || !bottleGroup.front()) return;
    const Vec3 centre = CalculateGroupCenter(bottleGroup);
    const Ref<Bottle> first = bottleGroup.front();
    if (!first->objIceFreeze) {
        Ref<IceFreeze> tray;
        Make<IceFreeze>().Bind(tray).Spawn(m_BottleParent);
        tray->Init(static_cast<int>(bottleGroup.size()));
        // Unlike a lock box, which only the first tube holds, the tray is given to every tube of
        // the group.
        for (const Ref<Bottle>& bottle : bottleGroup) {
            if (bottle) bottle->objIceFreeze = tray;
        }
    }
    const bool isAtNormalScale = m_BottleParent && m_BottleParent->Scale().x == normalScale;
    Node& tray = first->objIceFreeze->GetNode();
    tray.SetScale(isAtNormalScale ? kIceTrayScale : kIceTrayScaleResized);
    tray.SetPosition(centre);
}

void InGameGroup::RemoveIceFreeze(int mci) {
    if (!groupedIceFreezeBottles) return;
    for (const BottleGroup& group : groupedIceFreezeBottles()) {
        if (group.key != mci || group.bottles.empty()) continue;
        // Fetched before the tubes are freed, so that opening the tray does not depend on what
        // RemoveIceFreeze leaves in them.
        const Ref<IceFreeze> tray = group.bottles.front() ? group.bottles.front()->objIceFreeze : Ref<IceFreeze>();
        for (const Ref<Bottle>& bottle : group.bottles) {
            if (bottle) bottle->RemoveIceFreeze();
        }
        if (tray) tray->OnUnLock();
        soundController()->PlaySound(Config().soundConfig->sfx_wood_break);
    }
}

void InGameGroup::SpawnCarpetGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup, int index) {
    if (bottleGroup.empty() || !bottleGroup.front()) return;
    // How far the board is scaled from normal. At 80 percent the shift to the left is 0.4 instead
    // of 0.5, which keeps the carpet in line with the smaller tubes.
    const float b = m_BottleParent ? m_BottleParent->Scale().x / normalScale : 1.0f;
    const Ref<Bottle> first = bottleGroup.front();
    // Measured from the first tube and not from the centre of the group. The third group, index 2,
    // lies 0.002 lower in z than the first.
    const Vec3 place = first->GetNode().Position() +
                       Vec3(-kCarpetLeft * b, -kCarpetDown * b, -kCarpetDepthStep * static_cast<float>(index));
    if (!first->carpetAnim) {
        Ref<Carpet> carpet;
        Make<Carpet>().Bind(carpet).Spawn(m_BottleParent);
        carpet->Init(static_cast<int>(bottleGroup.size()));
        first->carpetAnim = carpet;
    }
    first->carpetAnim->GetNode().SetPosition(place);
    for (const Ref<Bottle>& bottle : bottleGroup) {
        if (bottle && bottle->IsCarpet()) bottle->GetNode().SetScale(0);
    }
}

// Frees one tube per group and call, from the back. The carpet belongs to the front tube, so its
// holder is the last to be freed: a group of three needs three calls.
void InGameGroup::CheckAndRemoveCarpet() {
    if (!groupedCarpetBottles) return;
    // A copy: each tube uncovered here leaves the grouping.
    const std::vector<BottleGroup> groups = groupedCarpetBottles();
    for (const BottleGroup& group : groups) {
        if (group.bottles.empty()) continue;
        if (group.bottles.front() && group.bottles.front()->carpetAnim) group.bottles.front()->carpetAnim->OnUnLock({});
        if (group.bottles.back()) group.bottles.back()->RemoveCarpet();
    }
}

void InGameGroup::SpawnRefillerAtBottle(Ref<Bottle> bottle) {
    if (!bottle) return;
    const float b = m_BottleParent ? m_BottleParent->Scale().x / normalScale : 1.0f;
    const Vec3 place = bottle->GetNode().Position() - Vec3(0, kRefillerBelow * b, 0);
    // The counter is made once and listed in lstRefiller; a later call for the same tube only puts
    // it back in its place.
    if (!bottle->refiller) {
        Ref<Refiller> refiller;
        Make<Refiller>().Bind(refiller).Spawn(m_BottleParent);
        refiller->UpdatePool(bottle->NumInSpawnPool());
        lstRefiller.push_back(refiller);
        bottle->refiller = refiller;
    }
    bottle->refiller->GetNode().SetPosition(place);
}

void InGameGroup::UpdateRefillerPosition(Ref<Bottle> bottle) {
    if (!bottle || !bottle->refiller) return;
    Node& counter = bottle->refiller->GetNode();
    // Parented to the tube for a moment so that the offset is measured in the tube's own scale,
    // then handed back to the common parent with its world position kept. The tube must already
    // stand where the counter is to go.
    counter.SetParent(bottle->GetNode(), Placement::KeepWorld);
    counter.SetLocalPosition(Vec3(0, -kRefillerBelow, 0));
    counter.SetParent(*m_BottleParent, Placement::KeepWorld);
}

void InGameGroup::SetKeyAndLockBoxVisibility(bool val) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle) bottle->SetKeyAndLockBoxVisibility(val);
    }
}

void InGameGroup::RefreshLockVisibility() {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->isLockBottle) bottle->RefreshLockVisibility();
    }
}

// Asks the same question as ActiveKey, so it is true exactly when the key would have a tube to
// highlight.
bool InGameGroup::hasObstacle() const {
    return std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->CanUnlockWithKey(); });
}

}  // namespace Kavri
