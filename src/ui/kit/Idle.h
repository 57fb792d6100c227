// Small endless movements that keep a screen alive: layout.With<kit::Bob>(). They run only while their node is active.
#pragma once

#include "ui/kit/Theme.h"

namespace Kavri::kit {

/// A movement that repeats. It owns what it moves: to tween the same thing, put it on a node of its own.
class Idle : public Component {
protected:
    Idle(float period, float phase) : m_Period(period), m_Phase(phase) {}
    /// `phase` runs from 0 to 1 in each period.
    virtual void Pose(float phase) = 0;

private:
    void OnUpdate(float delta) override;

    float m_Period;
    float m_Phase;
};

/// Clockwise.
class Spin : public Idle {
public:
    explicit Spin(float period = 18) : Idle(period, 0) {}

private:
    void Pose(float phase) override;
};

/// Swells and shrinks around a scale of 1.
class Breathe : public Idle {
public:
    explicit Breathe(float amount = 0.04f, float period = 1.4f) : Idle(period, 0), m_Amount(amount) {}

private:
    void Pose(float phase) override;
    float m_Amount;
};

/// Floats up and down around wherever it is put.
class Bob : public Idle {
public:
    explicit Bob(float height = 10, float period = 2.4f, float phase = 0) : Idle(period, phase), m_Height(height) {}

private:
    void Pose(float phase) override;
    float m_Height;
    float m_Offset = 0;
};

/// Rocks from side to side.
class Sway : public Idle {
public:
    explicit Sway(float degrees = 5, float period = 2.4f) : Idle(period, 0), m_Degrees(degrees) {}

private:
    void Pose(float phase) override;
    float m_Degrees;
};

/// Grows from nothing and fades back, as a star does.
class Twinkle : public Idle {
public:
    explicit Twinkle(float period = 2, float phase = 0) : Idle(period, phase) {}

private:
    void Pose(float phase) override;
};

}  // namespace Kavri::kit
