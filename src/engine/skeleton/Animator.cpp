/*
 * Plays one clip at a time on the nodes that its tracks name. Play binds each keyed node to a
 * Target, which remembers how the node looked at rest; each animation step then advances the
 * playhead, gathers a node's tracks into one pose and shows it relative to that rest. Stop shows
 * the rest again and drops the targets, so it has to run before new ones are bound.
 */
#include "engine/skeleton/Animator.h"

#include "base/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

void ReportMissing(const Node& node, std::string_view kind, std::string_view name) {
    Log(LogLevel::Exception, fmt::format(R"(The animator of "{}" has no {} "{}")", node.Path(), kind, name));
}

}  // namespace

Animator::Target::Target(Node& node) : node(node), graphic(node.Get<Graphic>()), lastPosition(node.AnchoredPosition()) {
    rest = {.move = lastPosition, .rotate = node.Rotation().z, .scale = node.Scale(), .alpha = node.alpha};
    if (graphic) rest.tint = graphic->color;
    if (const Ref<Image> image = graphic.As<Image>()) rest.sprite = image->sprite;
}

// Alpha is set outright, whereas movement, rotation, scale and tint build on the rest. X and Y
// tracks both apply the whole offset, which does no harm: the second call starts from the same
// rest.
void Animator::Target::Show(const Pose& pose) {
    if (!node) return;
    for (const Track* track : tracks) {
        switch (track->property) {
            case Property::Channel: break;
            case Property::Move:
            case Property::X:
            case Property::Y: MoveBy(pose.move); break;
            case Property::Rotate: node->SetRotation(Vec3(Vec2(node->Rotation()), rest.rotate + pose.rotate)); break;
            case Property::Scale:
            case Property::ScaleX:
            case Property::ScaleY: node->SetScale(Vec3(rest.scale * pose.scale, node->Scale().z)); break;
            case Property::Alpha: node->alpha = pose.alpha; break;
            case Property::Tint:
                if (graphic) graphic->color = rest.tint * pose.tint;
                break;
            case Property::Sprite:
                if (const Ref<Image> image = graphic.As<Image>()) image->sprite = pose.sprite.value_or(*rest.sprite);
                break;
        }
    }
}

void Animator::Target::MoveBy(Vec2 offset) {
    // Where something else has put the node since, that is its place of rest.
    if (node->AnchoredPosition() != lastPosition) rest.move = node->AnchoredPosition();
    // With a rest of 100 and an offset of 20 the node stands at 120. If other code then puts it at
    // 300, that becomes the rest, and an offset of 25 shows it at 325.
    lastPosition = rest.move + offset;
    node->SetAnchoredPosition(lastPosition);
}

// An unknown state returns before Stop, so what was playing goes on.
void Animator::Play(std::string_view state) {
    const Clip* clip = m_Data->FindState(state);
    if (!clip) return ReportMissing(GetNode(), "state", state);
    // Must come before BindTargets, or a half-played pose would be recorded as the rest.
    Stop();
    m_Playhead = Playhead(*clip, clip->loop);
    BindTargets(*clip);
    ShowPose();
}

void Animator::Trigger(std::string_view trigger) {
    const auto found = m_Data->triggers.find(trigger);
    if (found == m_Data->triggers.end()) return ReportMissing(GetNode(), "trigger", trigger);
    Play(found->second);
}

void Animator::Stop() {
    for (Target& target : m_Targets) target.Show({.alpha = target.rest.alpha});
    m_Targets.clear();
    m_Playhead = {};
    // Play passes through here as well, so a state chosen after enabling is not replaced by the
    // owed start.
    m_IsStartOwed = false;
}

void Animator::Rewind() {
    if (m_Data->start.empty()) return Stop();
    Play(m_Data->start);
}

std::string_view Animator::State() const {
    return m_Playhead.GetClip() ? m_Playhead.GetClip()->name : std::string_view();
}

void Animator::OnEnable() {
    // Not at once, so that one which its owner disables on the spot leaves no first pose behind.
    m_IsStartOwed = !m_Playhead.GetClip();
}

void Animator::OnDisable() {
    // Disabling the component alone keeps the clip and its pose. Once the node is inactive the
    // clip is dropped, so the next OnEnable owes a start.
    if (!GetNode().IsActiveInTree()) Stop();
}

void Animator::OnAnimate(float delta) {
    if (m_IsStartOwed) return Rewind();
    if (!m_Playhead.IsPlaying()) return;
    m_Playhead.Advance(delta * speed);
    ShowPose();

    while (const std::optional<Playhead::Notice> notice = m_Playhead.TakeNotice()) {
        if (notice->event) {
            onEvent.Emit(*notice->event);
        } else {
            // The clip belongs to m_Data, so the reference outlives the playhead that Play
            // replaces. The next state begins before onComplete is emitted, so that a listener
            // that calls Play has the last word.
            const Clip& ended = *m_Playhead.GetClip();
            if (!ended.next.empty()) Play(ended.next);
            onComplete.Emit(ended.name);
        }
        // A listener may have destroyed the animator.
        if (!IsAlive()) return;
    }
}

void Animator::OnLateUpdate(float /*delta*/) {
    if (m_IsStartOwed) Rewind();
}

void Animator::BindTargets(const Clip& clip) {
    for (const Track& track : clip.tracks) {
        const Ref<Node> node = track.target.empty() ? Ref<Node>(GetNode()) : GetNode().Find(track.target);
        if (!node) {
            ReportMissing(GetNode(), "node", track.target);
            continue;
        }
        // One target for each node, however many tracks key it, so that they share one rest and
        // one pose.
        const auto known = std::ranges::find(m_Targets, node, &Target::node);
        (known != m_Targets.end() ? *known : m_Targets.emplace_back(*node)).tracks.push_back(&track);
    }
}

void Animator::ShowPose() {
    for (Target& target : m_Targets) {
        Pose pose;
        for (const Track* track : target.tracks) track->Apply(m_Playhead.Time(), pose);
        target.Show(pose);
    }
}

}  // namespace engine
