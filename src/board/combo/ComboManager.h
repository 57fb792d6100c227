#pragma once

#include <map>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

class ComboText;

/// Counts the tubes completed in quick succession, and cheers them on. It brings its own canvas.
class ComboManager : public _BaseBehaviour {
public:
    Layout Build();

    /// With the completed tube's world position.
    void OnOrderCleared(Vec3 pos);
    void ResetCombo();
    /// The seconds that a combo of that length waits for the next tube.
    static float GetCooldownTime(int combo);

    int comboCount = 0;
    /// The step of the combo's sound, which each quick completion raises.
    int lastSfxLevel = 0;
    /// Completions since the combo began.
    int consecutiveClears = 0;
    bool isComboActive = false;
    /// Game time of the last completion counted; 0 while no combo runs.
    float comboStartTime = 0;
    /// Completions this close together raise the combo's sound by a step.
    static constexpr float FAST_COMBO_THRESHOLD = 5;
    /// The panel at the top of the screen. It starts hidden.
    Ref<Node> comboGroup;
    /// Room in the panel for the level's name.
    Ref<Node> levelPlace;

private:
    void OnUpdate(float delta) override;
    void OnDestroy() override;

    void ShowComboEffect(int combo, Vec3 pos);
    void ShowComboEffectV2(int combo, Vec3 pos);
    static void PlayComboSfx(int level);
    static Sprite GetComboSprite(int combo);
    void ShowComboUI(int combo);
    void HideComboUI();
    void UpdateProgressBar(float normalized);

    std::vector<Ref<Image>> srComboEffects;
    std::vector<Ref<ComboText>> comboTexts;
    Ref<Text> txtComboCount;
    Ref<Node> imgComboProgress;

    std::map<ObjectId, Motion> twnDict;
    float comboTimer = 0;
    float comboCooldownDuration = 0;
};

}  // namespace Kavri
