#pragma once

#include "engine/Engine.h"

namespace Kavri {

using namespace engine;

/// The living landscape behind the home panel: sky, drifting clouds, hills and the bubbling flask.
Layout HomeScenery();

/// Drifts sideways at a steady speed and comes back in from the other side.
class Drift : public Component {
public:
    /// Canvas units a second; negative to the left.
    explicit Drift(float speed) : m_Speed(speed) {}

private:
    void OnUpdate(float delta) override;
    float m_Speed;
};

/// Bubbles that rise through the liquid and burst at its surface.
class FlaskBubbles : public Component {
private:
    void OnUpdate(float delta) override;
    float m_Clock = 0;
};

}  // namespace Kavri
