// How a button answers a press. Each effect goes on the button's own node.
#pragma once

#include "engine/Engine.h"

namespace Kavri {

using namespace engine;

/// Hears the pointer on its node while it is enabled.
class PressListener : public Component {
protected:
    void OnCreate() override;
    /// Whether the node has a button that can be pressed.
    bool IsPressable() const;

private:
    virtual void OnPress() = 0;
    virtual void OnRelease() = 0;
    virtual void OnLeave() {}
};

/// Shrinks under the finger and springs back; it can also swap the picture.
class ButtonClickEffect : public PressListener {
public:
    enum class State { Active, Inactive };

    bool isScaleButtonOnClick = true;
    float buttonScaleOnPressDownX = 0.96f;
    float buttonScaleOnPressDownY = 0.96f;
    /// The button's own node unless set.
    Ref<Node> scaleObject;
    Ref<Image> btnDisplayImage;
    bool isChangeButtonSpriteOnClick = false;
    bool setNative = true;
    Sprite pressSprite;
    Sprite releaseSprite;
    State ButtonState = State::Active;

private:
    void OnStart() override;
    void OnPress() override;
    void OnRelease() override;
    void OnLeave() override { ShowSprite(releaseSprite); }

    bool Answers() const { return ButtonState == State::Active && IsPressable(); }
    void ShowSprite(Sprite sprite) const;
    Motion ScaleTo(Vec3 scale, float seconds) const;

    Vec3 baseScale{1};
    bool m_IsShrunk = false;
};

/// The face sinks onto its lip.
class ButtonPressDownEffect : public PressListener {
public:
    explicit ButtonPressDownEffect(Ref<Node> face, float pressDistance = 12, float duration = 0.06f)
        : btn(face), pressDistance(pressDistance), duration(duration) {}

    Ref<Node> btn;
    float pressDistance;
    float duration;

private:
    void OnPress() override;
    void OnRelease() override;
    void OnLeave() override { OnRelease(); }
    void OnDisable() override;

    void MoveTo(Vec2 position, float seconds);

    Vec2 _restPos{0};
    bool _pressed = false;
    Motion m_Move;
};

/// Shrinks to nine tenths while it is pressed.
class ButtonTween : public PressListener {
private:
    void OnCreate() override;
    void OnPress() override;
    void OnRelease() override { ScaleTo(_CacheScale); }

    void ScaleTo(Vec3 scale);

    Vec3 _CacheScale{1};
    Motion m_Scaling;
};

}  // namespace Kavri
