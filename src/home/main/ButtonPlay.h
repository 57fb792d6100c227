#pragma once

#include "core/state/GameEnums.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// The big button that starts the next level, in the look of that level's difficulty.
class ButtonPlay : public _BaseBehaviour {
public:
    Layout Build();

    void CacheDifficulty();
    void UpdateState();
    /// The look of the level just won, for the start of the next-level animation.
    void UpdateStateOldLevel();
    /// Swells from the level just won into the next one, then runs the callback; under a lifting cover, once it has
    /// gone.
    void OnAnimNextLevel(Action callback);

    Ref<Button> button;
    Ref<Text> m_TxtNormal;
    Ref<Text> m_TxtHard;
    Ref<Text> m_TxtSuperHard;
    Ref<Node> m_ObjHard;
    Ref<Node> m_ObjSuperHard;
    Ref<Node> imgGlow;
    Ref<Node> vfxNextLevel;
    float scaleDuration = 0.7f;
    float alphaDuration = 0.9f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowLook(LevelDifficulty difficulty, int level);
    void SwellIntoNextLevel(Action callback);

    Motion nextLevelAnimTwn;
    LevelDifficulty dfc = LevelDifficulty::Normal;
    LevelDifficulty oDfc = LevelDifficulty::Normal;
};

}  // namespace Kavri
