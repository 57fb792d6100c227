#pragma once

#include "engine/ui/Arranger.h"
#include "engine/ui/Layout.h"

namespace engine {

/// The component behind Row, Column and Grid. Disable it to freeze the children where they are, as before tweening
/// them. A child that is stretched across the flow stays so.
class FlowLayout : public Arranger {
public:
    FlowLayout(FlowKind kind, const Flow& flow) : Arranger(Stage::Container), kind(kind), flow(flow) {
        SetReadsSize(false);
        WatchSettings();
    }

    void Arrange() override;

    /// Changed directly, they take effect at the next layout step.
    FlowKind kind;
    Flow flow;

private:
    bool HasNewSettings() const override { return kind != m_ArrangedKind || flow != m_ArrangedFlow; }

    void ArrangeLine(int axis);
    void ArrangeGrid();
    /// Fits the node around contents of that size, and returns their top left corner from the point of alignment.
    Vec2 Enclose(Vec2 contents);
    void Place(Node& child, Vec2 topLeft) const;

    std::vector<Node*> m_Placed;
    FlowKind m_ArrangedKind = FlowKind::Row;
    Flow m_ArrangedFlow;
};

/// Marks a child that its parent's FlowLayout leaves alone.
class OutOfFlow : public Component {};

}  // namespace engine
