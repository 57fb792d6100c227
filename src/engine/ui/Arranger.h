#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Sizes or places nodes in each frame's layout step. Disabled, it leaves them as they are.
class Arranger : public Component {
public:
    /// Frames go first, then what measures itself, then containers from the innermost out.
    enum class Stage { Frame, Leaf, Container };

    explicit Arranger(Stage stage) : m_Stage(stage) {}

    Stage GetStage() const { return m_Stage; }
    virtual void Arrange() = 0;
    /// Whether the node's size on an axis is this one's to choose: it is not stretched, and nobody else has set it.
    bool IsFree(int axis) const;

protected:
    void OnEnable() override;

    /// Gives the node that size on its free axes.
    void FitTo(Vec2 size);

private:
    class Step;

    Stage m_Stage;
    bool m_IsListed = false;
    Vec2 m_Fitted{0};
};

/// Whether the node's length along x (0) or y (1) follows its parent's.
bool IsStretched(const Node& node, int axis);

}  // namespace engine
