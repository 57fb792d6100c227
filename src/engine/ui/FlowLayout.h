#pragma once

#include "engine/ui/Arranger.h"
#include "engine/ui/Layout.h"

namespace engine {

/// The component behind Row, Column and Grid. Disable it to freeze the children where they are, as before tweening
/// them. A child that is stretched across the flow stays so.
class FlowLayout : public Arranger {
public:
    FlowLayout(FlowKind kind, const Flow& flow) : Arranger(Stage::Container), m_Kind(kind), m_Flow(flow) {
        SetReadsSize(false);
    }

    void Arrange() override;

    FlowKind Kind() const { return m_Kind; }
    const Flow& GetFlow() const { return m_Flow; }
    /// Each takes effect at the next layout step.
    void SetKind(FlowKind kind);
    void SetFlow(const Flow& flow);

private:
    void ArrangeLine(int axis);
    void ArrangeGrid();
    /// Fits the node around contents of that size, and returns their top left corner from the point of alignment.
    Vec2 Enclose(Vec2 contents);
    void Place(Node& child, Vec2 topLeft) const;

    FlowKind m_Kind;
    Flow m_Flow;
    std::vector<Node*> m_Placed;
};

/// Marks a child that its parent's FlowLayout leaves alone.
class OutOfFlow : public Component {};

}  // namespace engine
