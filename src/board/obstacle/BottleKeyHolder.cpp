/*
 * Lays out one hidden key for each slot of a tube, colours those in use and flies them to a lock.
 * Build fills four parallel lists that the other methods index by slot. PlaceKeys comes before
 * ShowKey, since placing the keys also resets and hides them, and ShowKey comes before FlyKey,
 * which doesn't make the key itself visible. ResetKeys undoes what a flight leaves behind.
 */
#include "board/obstacle/BottleKeyHolder.h"

#include "board/obstacle/BoardUnits.h"
#include "board/tube/TubeModel.h"
#include "core/motion/TweenControl.h"
#include "core/state/GameConfig.h"

namespace Kavri {

namespace {

/// A key floats in its layer, small and tilted; it grows to its full size on its way to the lock.
constexpr float kFloatingScale = 0.55f;
constexpr float kFlyingScale = 1.5f;
constexpr float kFloatingTilt = -24;

ParticleSpec Trail() {
    return {.playOnEnable = false,
            .duration = 1.2f,
            .ratePerDistance = 14,
            .lifetime = {0.3f, 0.5f},
            .area = {24, 24},
            .size = {18, 34},
            .sizeOverLife = {{0, 1}, {1, 0.2f}},
            .alphaOverLife = {{0, 1}, {1, 0}},
            .sprites = {Sprite("board/sparkle")},
            .blend = Blend::Additive,
            .space = Space::World};
}

ParticleSpec Glitter() {
    return {.duration = 1,
            .loop = true,
            .rate = 5,
            .lifetime = {0.5f, 0.8f},
            .area = {40, 70},
            .speed = {4, 16},
            .size = {12, 22},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
            .sprites = {Sprite("board/sparkle")},
            .blend = Blend::Additive};
}

}  // namespace

// Each pass binds one entry to each list, so the same index means the same key in all four.
Layout BottleKeyHolder::Build() {
    Layout holder = Layout().OrderOffset(obstacle_order::kKeys);
    for (int slot = 0; slot < m_SlotCount; ++slot) {
        holder.Children(Layout("Key" + std::to_string(slot))
                            .At(0, tube::SlotY(slot))
                            .Bind(listKey)
                            .Children(WorldEmitter(Trail()).Bind(listParticleKey),
                                      WorldEmitter(Glitter()).Bind(listChildParticleKey),
                                      WorldPicture("board/key")
                                          .Scale(kFloatingScale)
                                          .Rotate(kFloatingTilt)
                                          .Bind(listMeshKey)
                                          .Children(WorldPicture("board/key_shine"))));
    }
    return holder;
}

void BottleKeyHolder::PlaceKeys(std::vector<float> heights) {
    m_Heights = std::move(heights);
    ResetKeys();
}

// With two heights given for four slots, slots 0 and 1 use them, while 2 and 3 fall back to
// tube::SlotY.
float BottleKeyHolder::SlotHeight(size_t slot) const {
    return slot < m_Heights.size() ? m_Heights[slot] : tube::SlotY(static_cast<int>(slot));
}

void BottleKeyHolder::ResetKeys() {
    for (size_t slot = 0; slot < listKey.size(); ++slot) {
        // Tweens end first, or a flight still under way would move the key again after its reset.
        TweenControl::KillAllTweenTrans(listKey[slot]);
        listKey[slot]->SetLocalPosition(Vec3(0, SlotHeight(slot), 0));
        listKey[slot]->SetActive(false);
        // A finished flight leaves the mesh at scale 1.5 and turned to 90, so both are set back.
        listMeshKey[slot]->GetNode().SetScale(kFloatingScale);
        listMeshKey[slot]->GetNode().SetRotation(kFloatingTilt);
        listParticleKey[slot]->GetNode().SetActive(false);
    }
}

void BottleKeyHolder::ShowKey(size_t slot, int idKey) {
    // Ids count from 1, so id 3 reads entry 2 of each colour list; zero or less shows no key.
    if (slot >= listKey.size() || idKey <= 0) return;
    const GameConfig& config = IDataExt::Config();
    const auto look = static_cast<size_t>(idKey - 1);
    listKey[slot]->SetActive(true);
    if (look < config.lstMatKey.size()) listMeshKey[slot]->color = config.lstMatKey[look];
    if (look < config.lstColorTrailKey.size()) {
        const Color trail = config.lstColorTrailKey[look];
        listParticleKey[slot]->SetStartColor(trail);
        // Without an end colour of its own, the glitter keeps the trail's colour for its whole
        // life.
        const Color end = look < config.lstEndColorTrailKey.size() ? config.lstEndColorTrailKey[look] : trail;
        listChildParticleKey[slot]->spec.colorOverLife = {{0, trail}, {1, end}};
    }
}

void BottleKeyHolder::FlyKey(size_t slot, Vec3 aboveTube, Vec3 lock, Action onTurned) {
    // A slot outside the list returns without calling onTurned.
    if (slot >= listKey.size()) return;
    Node& key = *listKey[slot];
    Node& mesh = listMeshKey[slot]->GetNode();
    listParticleKey[slot]->GetNode().SetActive(true);
    listParticleKey[slot]->Play();

    // Every step belongs to the key, so that the tube's landing, which ends the tube's own tweens, cannot cut it short.
    const Vec3 bend = TweenControl::CalculateControlPoint(aboveTube, lock, 1, 0.5f);
    // The growth is joined to the path, so they share the same 0.5 seconds. The steps add up to
    // 0.2 + 0.15 + 0.5 + 0.1 + 0.1 + 0.2 = 1.25 seconds before onTurned runs.
    Sequence(key)
        .Append(Tween(key).MoveTo(aboveTube, 0.2f).Ease(Ease::OutBack))
        .Interval(0.15f)
        .Append(Tween(key).FollowPath({bend, lock}, 0.5f))
        .Join(Tween(mesh).ScaleTo(kFlyingScale, 0.5f).Ease(Ease::InBack))
        .Append(Tween(mesh).RotateTo(0, 0.1f))
        .Interval(0.1f)
        .Append(Tween(mesh).RotateTo(90, 0.2f))
        .Call(std::move(onTurned));
}

}  // namespace Kavri
