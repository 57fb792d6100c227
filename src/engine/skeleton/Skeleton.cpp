/*
 * Plays clips on a tree of parts and draws the slots. Play, Stop, Seek and Advance change the
 * playhead and then call Repose, which samples the clip, mixes in the former pose, places the
 * parts and moves the mounted nodes. Drawing and the queries of places and channels read the
 * result of the last Repose. Play and Advance raise their notices after it, so listeners see the
 * new pose. Mounts split the drawing: the skeleton draws up to the first, and an Upper behind each
 * mounted node in the child order continues from there.
 */
#include "engine/skeleton/Skeleton.h"

#include "base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Viewport.h"

namespace engine {
namespace {

Layout FigureAtScale(std::string_view name, std::string_view loopedClip, float unitScale) {
    Layout figure;
    Skeleton& skeleton = figure.Top().Add<Skeleton>(SkeletonData::Load(name), unitScale);
    // An unknown clip is only logged, which leaves the figure in its set-up pose.
    if (!loopedClip.empty()) skeleton.Play(loopedClip, true);
    return figure;
}

// Splits the transform into what a node can hold. The determinant over the width gives a signed
// height, so mirroring survives, but shear is lost. Axes x = (0, 2) and y = (-3, 0) give 90
// degrees, width 2 and height 6 / 2 = 3.
void PutAt(Node& node, const Affine& place) {
    const float width = glm::length(place.x);
    node.SetLocalPosition(place.origin);
    node.SetRotation(Degrees(std::atan2(place.x.y, place.x.x)));
    node.SetScale(Vec3(width, width > 0 ? place.Determinant() / width : 0, 1));
}

}  // namespace

/// Draws the slots that lie in front of a mounted node.
class Skeleton::Upper : public Graphic {
public:
    Upper(const Skeleton& skeleton, size_t firstSlot) : m_Skeleton(skeleton), m_FirstSlot(firstSlot) {}

    void Draw(DrawList& list) const override {
        // Passes the skeleton's color itself, where Skeleton::Draw passes white. The Ref and
        // IsRunning keep it from drawing for a skeleton that is gone or not running.
        if (m_Skeleton && m_Skeleton->IsRunning()) m_Skeleton->DrawSlotsFrom(m_FirstSlot, list, m_Skeleton->color);
    }

private:
    Ref<const Skeleton> m_Skeleton;
    size_t m_FirstSlot;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, float unitScale) : m_UnitScale(unitScale) {
    SetData(std::move(data));
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    // Mounts hold slot indices, which mean nothing in other data, so they go before the data
    // changes.
    for (const Mounted& mount : std::exchange(m_Mounts, {})) {
        if (mount.node) mount.node->Destroy();
        if (mount.upper) mount.upper->Destroy();
    }
    m_Data = std::move(data);
    m_Slots.clear();
    // The name is a view into the data, which m_Data keeps alive.
    for (const size_t part : m_Data->Slots()) m_Slots.push_back({.name = m_Data->Parts()[part].name});
    m_Poses.resize(m_Data->Parts().size());
    m_Placed.resize(m_Data->Parts().size());
    m_Channels.resize(m_Data->Channels().size());
    SetSkin({});
    // The playhead still points to a clip of the former data. Nothing may sample it before this
    // clears it.
    Stop();
}

void Skeleton::Play(std::string_view clipName, bool loop) {
    const Clip* clip = m_Data->FindClip(clipName);
    // Returns before anything changes, so the present clip plays on.
    if (!clip) return Log(LogLevel::Exception, Lacks("clip", clipName));

    // With no clip before, as after Stop, the new one shows at once without a fade.
    m_MixLeft = m_Playhead.GetClip() ? clip->mix : 0;
    if (m_MixLeft > 0) {
        // These are the poses last shown, even if partly mixed, so a clip that interrupts a fade
        // starts from what is on screen.
        m_PosesBefore = m_Poses;
        m_ChannelsBefore = m_Channels;
    }
    m_Playhead = Playhead(*clip, loop);
    m_IsStartOwed = true;
    Repose();
    DeliverNotices();
}

void Skeleton::Stop() {
    m_Playhead = {};
    m_IsStartOwed = false;
    m_MixLeft = 0;
    Repose();
}

void Skeleton::Seek(float time) {
    m_Playhead.Seek(time);
    m_MixLeft = 0;
    Repose();
}

void Skeleton::Advance(float seconds) {
    // A fade can outlast its clip: a clip without length ends on the first advance, but its mix
    // still has to run out.
    if (!m_Playhead.IsPlaying() && m_MixLeft <= 0) return;
    m_Playhead.Advance(seconds);
    m_MixLeft -= seconds;
    Repose();
    DeliverNotices();
}

void Skeleton::DeliverNotices() {
    // A listener that calls Play or Advance returns here, and the loop already running delivers
    // what that call added. Notices therefore follow one another instead of nesting.
    if (std::exchange(m_IsDelivering, true)) return;
    // A listener may swap the data that its notice points into.
    for (auto kept = m_Data; IsAlive() && DeliverNextNotice(); kept = m_Data) {
    }
    m_IsDelivering = false;
}

bool Skeleton::DeliverNextNotice() {
    // The start comes before the clip's events, even those at time 0. Stop clears the flag, so
    // there is a clip whenever it is set.
    if (std::exchange(m_IsStartOwed, false)) {
        onStart.Emit(m_Playhead.GetClip()->name);
        return true;
    }
    const std::optional<Playhead::Notice> notice = m_Playhead.TakeNotice();
    if (!notice) return false;
    if (notice->event) {
        onEvent.Emit(*notice->event);
    } else {
        onComplete.Emit(m_Playhead.GetClip()->name);
    }
    return true;
}

std::string_view Skeleton::ClipName() const {
    return m_Playhead.GetClip() ? m_Playhead.GetClip()->name : std::string_view();
}

void Skeleton::SetSkin(std::string_view skin) {
    const std::vector<SkeletonData::Look>* looks = m_Data->FindSkin(skin);
    if (!looks && !skin.empty()) return Log(LogLevel::Exception, Lacks("skin", skin));

    m_Skin = skin;
    // Starts from the set-up looks, so nothing of the former skin remains where the new one names
    // no sprite or tint. A slot's `draw` is left alone.
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const SkeletonData::Part& part = m_Data->Parts()[m_Data->Slots()[i]];
        m_Slots[i].sprite = part.sprite;
        m_Slots[i].tint = part.tint;
    }
    if (!looks) return;
    for (const SkeletonData::Look& look : *looks) {
        Slot& slot = GetSlot(look.slot);
        slot.sprite = look.sprite.value_or(slot.sprite);
        slot.tint = look.tint.value_or(slot.tint);
    }
}

Skeleton::Slot& Skeleton::GetSlot(std::string_view slot) {
    return m_Slots[SlotIndex(slot)];
}

const Skeleton::Slot& Skeleton::GetSlot(std::string_view slot) const {
    return m_Slots[SlotIndex(slot)];
}

Node& Skeleton::Mount(std::string_view slot) {
    const size_t index = SlotIndex(slot);
    // m_Mounts is kept sorted by slot, which this search and DrawSlotsFrom rely on.
    auto mount = std::ranges::lower_bound(m_Mounts, index, {}, &Mounted::slot);
    if (mount != m_Mounts.end() && mount->slot == index) return *mount->node;

    // Mounts are the first children, in the order of their slots, so that any other child is in front of every slot.
    const int sibling = 2 * static_cast<int>(mount - m_Mounts.begin());
    Node& node = GetNode().AddChild();
    Node& upper = GetNode().AddChild();
    node.SetSiblingIndex(sibling);
    upper.SetSiblingIndex(sibling + 1);
    upper.Add<Upper>(*this, index + 1);
    m_Mounts.insert(mount, {index, node, upper});
    // Places the node now, so that it does not wait at the origin for the next frame.
    PlaceMounts();
    return node;
}

float Skeleton::Channel(std::string_view channel) const {
    return m_Channels[Known(m_Data->FindChannel(channel), "channel", channel)];
}

Affine Skeleton::PlaceOf(std::string_view part) const {
    return m_Placed[Known(m_Data->FindPart(part), "bone or slot", part)].place;
}

Vec2 Skeleton::WorldPositionOf(std::string_view part) const {
    return GetNode().ToWorld() * PlaceOf(part).origin;
}

size_t Skeleton::SlotIndex(std::string_view slot) const {
    return Known(m_Data->FindSlot(slot), "slot", slot);
}

size_t Skeleton::Known(std::optional<size_t> index, std::string_view kind, std::string_view name) const {
    if (!index) throw std::runtime_error(Lacks(kind, name));
    return *index;
}

std::string Skeleton::Lacks(std::string_view kind, std::string_view name) const {
    return fmt::format(R"(The skeleton "{}" has no {} "{}")", m_Data->name, kind, name);
}

// The order matters: mixing needs the fresh sample, parts are placed from the mixed poses, and
// mounts follow the placed parts.
void Skeleton::Repose() {
    SampleClip();
    if (m_MixLeft > 0) MixWithPoseBefore();
    PlaceParts();
    PlaceMounts();
}

void Skeleton::SampleClip() {
    // Resets parts that the clip does not move, too, so nothing lingers from the clip before.
    // Alpha starts at the part's own value, so an alpha track replaces it instead of multiplying
    // it.
    for (size_t i = 0; i < m_Poses.size(); ++i) m_Poses[i] = {.alpha = m_Data->Parts()[i].alpha};
    for (size_t i = 0; i < m_Channels.size(); ++i) m_Channels[i] = m_Data->Channels()[i].rest;
    if (!m_Playhead.GetClip()) return;

    const float time = m_Playhead.Time();
    for (const Track& track : m_Playhead.GetClip()->tracks) {
        // `index` counts channels for a Channel track and parts for the others.
        if (track.property == Property::Channel) {
            m_Channels[track.index] = track.At(time).numbers.x;
        } else {
            track.Apply(time, m_Poses[track.index]);
        }
    }
}

void Skeleton::MixWithPoseBefore() {
    // The share of the former pose, falling from 1 to 0. With a mix of 0.4 and 0.2 left it is 0.5.
    // The caller checks that m_MixLeft is above 0, which also means that `mix` is not 0.
    const float share = Evaluate(Ease::InOutSine, Clamp01(m_MixLeft / m_Playhead.GetClip()->mix));
    for (size_t i = 0; i < m_Poses.size(); ++i) {
        Pose& pose = m_Poses[i];
        const Pose& before = m_PosesBefore[i];
        pose.move = Lerp(pose.move, before.move, share);
        // Mixed as a plain number, not by the shorter way: from 350 to 10 it turns back through
        // 180.
        pose.rotate = Lerp(pose.rotate, before.rotate, share);
        pose.scale = Lerp(pose.scale, before.scale, share);
        pose.alpha = Lerp(pose.alpha, before.alpha, share);
        pose.tint = Lerp(pose.tint, before.tint, share);
    }
    for (size_t i = 0; i < m_Channels.size(); ++i) m_Channels[i] = Lerp(m_Channels[i], m_ChannelsBefore[i], share);
}

void Skeleton::PlaceParts() {
    const Placed root{.place = {.x = {m_UnitScale, 0}, .y = {0, m_UnitScale}}};
    for (size_t i = 0; i < m_Placed.size(); ++i) {
        const SkeletonData::Part& part = m_Data->Parts()[i];
        const Pose& pose = m_Poses[i];
        // Parents must come before their children in Parts(), or a child would use its parent's
        // place from the last Repose.
        const Placed& parent = part.parentIndex ? m_Placed[*part.parentIndex] : root;
        const Affine own = Affine::Place(part.at + pose.move, part.rotate + pose.rotate, part.scale * pose.scale);
        // Alpha multiplies down the tree: 0.5 under a parent of 0.5 gives 0.25.
        m_Placed[i] = {parent.place * own, parent.alpha * pose.alpha};
    }
}

void Skeleton::PlaceMounts() {
    for (const Mounted& mount : m_Mounts) {
        // Either node may have been destroyed from outside.
        if (!mount.node || !mount.upper) continue;
        const Placed& placed = m_Placed[m_Data->Slots()[mount.slot]];
        // Anchored at the pivot, they stay at the skeleton's origin whatever becomes of its node's size.
        mount.upper->SetAnchors(GetNode().Pivot(), GetNode().Pivot());
        mount.node->SetAnchors(GetNode().Pivot(), GetNode().Pivot());
        PutAt(*mount.node, placed.place);
        mount.node->alpha = placed.alpha;
    }
}

void Skeleton::Draw(DrawList& list) const {
    DrawSlotsFrom(0, list, kWhite);
}

void Skeleton::DrawSlotsFrom(size_t first, DrawList& list, Color tint) const {
    const auto mount = std::ranges::lower_bound(m_Mounts, first, {}, &Mounted::slot);
    // Stops after the slot of the next mount. With 8 slots and mounts on 2 and 5, the skeleton
    // draws 0 to 2, the first Upper 3 to 5 and the second 6 and 7. As this is looked up on each
    // draw, a new mount shortens the range before it by itself.
    const size_t end = mount != m_Mounts.end() ? mount->slot + 1 : m_Slots.size();
    for (size_t i = first; i < end; ++i) DrawSlot(i, list, tint);
}

void Skeleton::DrawSlot(size_t index, DrawList& list, Color tint) const {
    const Slot& slot = m_Slots[index];
    const size_t partIndex = m_Data->Slots()[index];
    const SkeletonData::Part& part = m_Data->Parts()[partIndex];
    const Placed& placed = m_Placed[partIndex];
    // A sprite set by the clip wins over the slot's, whether that came from the skin or from code.
    const Sprite sprite = m_Poses[partIndex].sprite.value_or(slot.sprite);
    const Color posed = tint * slot.tint * m_Poses[partIndex].tint * kWhite.WithAlpha(placed.alpha);
    if (posed.a <= 0 || (!sprite && !slot.draw)) return;

    // A part with Normal blend takes the skeleton's own. This is set before `draw` is called, so
    // it holds for custom drawing too.
    list.SetBlend(part.blend == Blend::Normal ? blend : part.blend);
    if (slot.draw) return slot.draw(list, placed.place, posed);

    // A size of 0 falls back to the sprite's, separately for each axis. With the pivot (0.5, 0), a
    // size of 100 by 40 spans (-50, 0) to (50, 40), which puts the pivot at the slot's origin.
    const Vec2 size(part.size.x != 0 ? part.size.x : sprite.Size().x, part.size.y != 0 ? part.size.y : sprite.Size().y);
    list.AddSliced(sprite, {-part.pivot * size, (1.0f - part.pivot) * size}, posed, 1, placed.place);
}

Layout Figure(std::string_view skeleton, std::string_view loopedClip) {
    return FigureAtScale(skeleton, loopedClip, 1);
}

Layout WorldFigure(std::string_view skeleton, std::string_view loopedClip) {
    // The scale enters at the root in PlaceParts, so places and mounted nodes get it as well.
    return FigureAtScale(skeleton, loopedClip, kWorldPerCanvas);
}

}  // namespace engine
