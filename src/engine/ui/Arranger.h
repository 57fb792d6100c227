#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class AnyNode;

/// Sizes or places nodes in the frame's layout step. Disabled, it leaves them as they are.
///
/// It is arranged again only once something that it reads has changed: its node's anchors, size delta or components,
/// or its size (unless it says that it reads none); a container's children, as they come, go, move among themselves,
/// show or hide, or change their components, anchors, size delta, pivot or place; the screen, for a frame. Anything
/// else asks for it with Rearrange.
class Arranger : public Component {
public:
    /// Frames go first, then what measures itself, then containers from the innermost out.
    enum class Stage { Frame, Leaf, Container };

    explicit Arranger(Stage stage) : m_Stage(stage) {}

    Stage GetStage() const { return m_Stage; }
    virtual void Arrange() = 0;
    /// Whether the node's size on an axis is this one's to choose: it is not stretched, and nobody else has set it.
    bool IsFree(int axis) const;
    /// Arranges it again at the next layout step, or later in this one if its turn is yet to come.
    void Rearrange();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives the node that size on its free axes.
    void FitTo(Vec2 size);
    /// Whether the next Arrange reads the node's size, which changes with its parent's when it is stretched.
    void SetReadsSize(bool reads) { m_ReadsSize = reads; }

private:
    class Step;
    friend void RebuildLayout(AnyNode node);

    enum class Need : uint8_t { None, SizeCheck, Arrange };

    /// Arranges it, noting the size that it reads.
    void Run();

    Stage m_Stage;
    bool m_IsListed = false;
    bool m_IsQueued = false;
    bool m_ReadsSize = true;
    Need m_Need = Need::None;
    /// The order in which the running arrangers came: a later one goes after, or, among containers as deep, before.
    uint64_t m_Listing = 0;
    Vec2 m_Fitted{0};
    Vec2 m_ArrangedSize{0};
};

/// Whether the node's length along x (0) or y (1) follows its parent's.
bool IsStretched(const Node& node, int axis);

}  // namespace engine
