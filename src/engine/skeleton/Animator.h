#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Subject.h"
#include "engine/skeleton/AnimatorData.h"
#include "engine/skeleton/Playhead.h"

namespace engine {

/// Plays named states on ordinary nodes: "Title.scale" keys the descendant of that name, ".scale" its own node.
/// Disabled, it stands still; when its node is activated anew, it begins again. An unknown state, trigger or node is
/// logged as an exception.
class Animator : public Component {
public:
    explicit Animator(std::string_view file) : Animator(AnimatorData::Load(file)) {}
    explicit Animator(std::shared_ptr<const AnimatorData> data) : m_Data(std::move(data)) {}

    /// From the state's beginning, whose pose shows at once.
    void Play(std::string_view state);
    void Trigger(std::string_view trigger);
    /// Leaves the state, and puts the nodes back as they were.
    void Stop();
    /// Back to the beginning of the starting state.
    void Rewind();

    /// Empty when there is none.
    std::string_view State() const;
    bool IsPlaying() const { return m_Playhead.IsPlaying(); }

    float speed = 1;
    Subject<const std::string&> onComplete;
    Subject<const ClipEvent&> onEvent;

private:
    /// A node that the state keys, and how it looked before.
    struct Target {
        explicit Target(Node& node);
        /// Changes only what its tracks key.
        void Show(const Pose& pose);
        void MoveBy(Vec2 offset);

        Ref<Node> node;
        Ref<Graphic> graphic;
        std::vector<const Track*> tracks;
        Pose rest;
        Vec2 lastPosition{0};
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate(float delta) override;
    void OnLateUpdate(float delta) override;

    void BindTargets(const Clip& clip);
    void ShowPose();

    std::shared_ptr<const AnimatorData> m_Data;
    Playhead m_Playhead;
    std::vector<Target> m_Targets;
    bool m_IsStartOwed = false;
};

}  // namespace engine
