/*
 * Keeps a combo alive while tubes are completed within a cooldown, and shows it with a word, a
 * sound and a draining bar. Build creates the hidden panel and two small pools of words.
 * OnOrderCleared raises the counters, picks the style of word by verCombo and restarts the
 * cooldown, which OnUpdate runs down until ResetCombo clears everything. The counters, the timer
 * and its full duration are shared by these steps and must be reset together.
 */
#include "board/combo/ComboManager.h"

#include "board/combo/ComboText.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// The bar at its fullest, in canvas units.
/// The panel takes the level title's place, between the gold and the settings above the shelf of bags.
constexpr Vec2 kPanelSize{420, 100};
// The width stands for a full cooldown; at half time the bar is 180 wide.
constexpr Vec2 kBarSize{360, 18};
constexpr float kBarY = -30;
// Size of each pool. A fourth word while three are showing takes over the first one.
constexpr int kEffectPool = 3;
/// The word of the first look starts a little below the tube's mouth, leaning.
constexpr float kEffectDrop = 0.7f;
constexpr float kEffectTilt = 15;
constexpr float kEffectScale = 1.4f;
/// The words are drawn large; on the board they stand about two tubes wide.
constexpr float kWordSize = 0.7f;
// Added to the node's local position, while the panel's sizes above are in canvas units.
constexpr float kEffectRise = 0.8f;

}  // namespace

Layout ComboManager::Build() {
    using namespace kit;
    // These pictures stay outside the canvas because ShowComboEffect places them by world
    // position. ComboText converts to canvas units itself.
    Layout effects = Layout("Effects").OrderOffset(30);
    for (int i = 0; i < kEffectPool; ++i) effects.Children(WorldPicture("combo/good").Inactive().Bind(srComboEffects));
    Layout words = Layout("Words").Stretch();
    // Items of both pools start inactive, which is how the Show methods recognise an idle one.
    for (int i = 0; i < kEffectPool; ++i) words.Children(Make<ComboText>().Inactive().Bind(comboTexts));

    // The bar is anchored at its left end, at x = -180, so a smaller width drains it towards the
    // left. The count and the bar are hidden separately from the panel, and ShowComboUI switches
    // on just those two.
    return Group(
        std::move(effects),
        Canvas(Layer::Ui, 2)
            .Children(std::move(words),
                      SafeArea().Children(Panel(Surface::Night, kPanelSize)
                                              .Named("ComboGroup")
                                              .Dock(anchor::kTop)
                                              .At(0, -10)
                                              .Inactive()
                                              .Bind(comboGroup)
                                              .Children(Layout("LevelPlace").Size(240, 56).At(-70, 14).Bind(levelPlace),
                                                        Caption("x1", 52).At(150, 14).Inactive().Bind(txtComboCount),
                                                        Panel(Surface::Well, kBarSize + Vec2(12)).At(0, kBarY),
                                                        Layout("Bar")
                                                            .Size(kBarSize)
                                                            .Pivot(anchor::kLeft)
                                                            .At(-kBarSize.x / 2, kBarY)
                                                            .With<Image>(Sprite("kit/bar_amber"))
                                                            .Inactive()
                                                            .Bind(imgComboProgress)))));
}

void ComboManager::OnOrderCleared(Vec3 pos) {
    if (!Game().isHaveCombo) return;
    ++consecutiveClears;
    if (isComboActive) {
        ++comboCount;
    } else {
        comboCount = 1;
        isComboActive = true;
        lastSfxLevel = 0;
    }
    const auto now = static_cast<float>(Time::Game());
    // The first completion only starts the count and the cooldown. The word and the sound begin
    // with the second.
    if (consecutiveClears >= 2) {
        // comboStartTime still holds the previous completion here, so it must not be updated
        // earlier. With completions at 10, 13 and 20 seconds, the gap of 3 raises the level to 1
        // and the gap of 7 leaves it there.
        if (comboStartTime > 0 && now - comboStartTime < FAST_COMBO_THRESHOLD) ++lastSfxLevel;
        if (Game().verCombo == 2) {
            ShowComboEffectV2(comboCount, pos);
        } else {
            ShowComboEffect(comboCount, pos);
        }
        PlayComboSfx(lastSfxLevel);
    }
    ShowComboUI(comboCount);
    // Timer and duration start equal, so the bar's fraction starts at 1. The second completion,
    // for example, allows 18 seconds for the third.
    comboTimer = comboCooldownDuration = GetCooldownTime(comboCount);
    comboStartTime = now;
}

void ComboManager::OnUpdate(float delta) {
    // The two times are set together, so a timer above 0 also means a duration above 0 for the
    // division below.
    if (consecutiveClears < 1 || comboTimer <= 0) return;
    comboTimer -= delta;
    // The last step can take the timer below 0, hence the clamp. With 9 of 18 seconds left the
    // fraction is 0.5.
    UpdateProgressBar(std::clamp(comboTimer / comboCooldownDuration, 0.0f, 1.0f));
    if (comboTimer <= 0) ResetCombo();
}

void ComboManager::OnDestroy() {
    for (const Ref<Image>& effect : srComboEffects) TweenControl::KillAllTweenTrans(effect);
    TweenControl::KillAllTweenTrans(comboGroup);
    TweenControl::KillAllTweenTrans(txtComboCount);
    TweenControl::KillAllTweenTrans(imgComboProgress);
}

// Can be called at any point of a combo. The zero timer stops OnUpdate, and the zero start time
// keeps the next first completion from being measured against an old one.
void ComboManager::ResetCombo() {
    lastSfxLevel = comboCount = consecutiveClears = 0;
    comboTimer = comboCooldownDuration = comboStartTime = 0;
    isComboActive = false;
    HideComboUI();
}

// Longer combos get less time. Any value outside 1 to 5 falls to the default, so the result is
// never 0.
float ComboManager::GetCooldownTime(int combo) {
    switch (combo) {
        case 1: return 20;
        case 2: return 18;
        case 3: return 16;
        case 4:
        case 5: return 14;
        default: return 8;
    }
}

void ComboManager::UpdateProgressBar(float normalized) {
    if (imgComboProgress) imgComboProgress->SetSize(Vec2(normalized * kBarSize.x, kBarSize.y));
}

void ComboManager::ShowComboUI(int combo) {
    if (txtComboCount) {
        txtComboCount->GetNode().SetActive(combo > 0);
        if (combo > 0) {
            txtComboCount->SetText("x" + std::to_string(combo));
            TweenControl::ScaleFromZero(txtComboCount, 0.25f, {}, Ease::OutBack);
        }
    }
    if (imgComboProgress) {
        // Read this before the width is reset to full. If the bar had drained to 90 of 360, it
        // grows from a scale of 0.25 back to 1. The first completion has nothing to refill from
        // and starts at full scale.
        const float left = imgComboProgress->Size().x / kBarSize.x;
        imgComboProgress->SetActive(true);
        UpdateProgressBar(1);
        // The bar refills from what was left of the last cooldown.
        TweenControl::ScaleFromCustom(imgComboProgress, combo < 2 ? Vec3(1) : Vec3(left, 1, 1), Vec3(1), 0.25f, {},
                                      Ease::Linear);
    }
}

void ComboManager::HideComboUI() {
    SetActive(txtComboCount, false);
    SetActive(imgComboProgress, false);
    for (const Ref<Image>& effect : srComboEffects) {
        TweenControl::KillAllTweenTrans(effect);
        SetActive(effect, false);
    }
    for (const Ref<ComboText>& label : comboTexts) {
        if (!label) continue;
        // The label is switched off here because its sequence, which would do so at its end, is
        // killed.
        label->GetNode().SetActive(false);
        const auto running = twnDict.find(label->GetId());
        if (running != twnDict.end()) running->second.Kill();
    }
    twnDict.clear();
}

// Combo 2 takes the first picture, and combos beyond the list keep the last: with four pictures, 5
// and 9 both use index 3. The max comes before the cast, as a negative number would turn into a
// huge index. An empty list gives an empty sprite, and then no word is shown.
Sprite ComboManager::GetComboSprite(int combo) {
    const auto& pictures = Config().lstComboSpriteEffect;
    if (pictures.empty()) return {};
    return Sprite(pictures[std::clamp<size_t>(static_cast<size_t>(std::max(combo - 2, 0)), 0, pictures.size() - 1)]);
}

void ComboManager::ShowComboEffect(int combo, Vec3 pos) {
    const Sprite picture = GetComboSprite(combo);
    if (srComboEffects.empty() || !picture) return;
    const auto idle =
        std::ranges::find_if(srComboEffects, [](const Ref<Image>& e) { return !e->GetNode().IsActiveSelf(); });
    // With no idle picture, the first is reused even if it is still moving, so its tweens are
    // killed before it is set up again.
    Image& effect = idle != srComboEffects.end() ? **idle : *srComboEffects.front();
    Node& node = effect.GetNode();
    TweenControl::KillAllTweenTrans(node);
    effect.sprite = picture;
    node.SetSize(picture.Size() * kWorldPerCanvas * kWordSize);
    node.SetRotation(kEffectTilt);
    node.SetPosition(pos - Vec3(0, kEffectDrop, 0));
    // The previous showing faded the word to 0.
    effect.color.a = 1;
    node.alpha = 1;
    node.SetActive(true);
    const Ref<Node> shown = node;
    // The word pops in for 0.2 seconds, then rises for 1 second and fades over the second half of
    // the rise. At about 1.2 seconds it is switched off, which makes it idle again.
    TweenControl::ScaleFromZero(
        node, Vec3(kEffectScale), 0.2f,
        [shown] {
            if (!shown) return;
            TweenControl::MoveLocal(shown, shown->LocalPosition() + Vec3(0, kEffectRise, 0), 1);
            TweenControl::DelayCall(shown, 0.5f, [shown] {
                Tween(*shown).FadeTo(0, 0.5f);
                TweenControl::DelayCall(shown, 0.5f, [shown] { shown->SetActive(false); });
            });
        },
        Ease::OutBack);
}

void ComboManager::ShowComboEffectV2(int combo, Vec3 pos) {
    if (comboTexts.empty()) return;
    const auto idle =
        std::ranges::find_if(comboTexts, [](const Ref<ComboText>& t) { return !t->GetNode().IsActiveSelf(); });
    ComboText& label = idle != comboTexts.end() ? **idle : *comboTexts.front();
    const auto running = twnDict.find(label.GetId());
    // The old sequence ends by hiding the label, so it must be stopped before a reused label shows
    // a new word.
    if (running != twnDict.end()) running->second.Kill();
    label.GetNode().SetActive(true);
    // Kept by label id, so that a reuse or HideComboUI can stop it. An entry stays after its
    // sequence has ended, until it is replaced or the combo is reset.
    twnDict[label.GetId()] = label.Init(combo, pos);
}

void ComboManager::PlayComboSfx(int level) {
    const auto& clips = Config().soundConfig->sfxCombo;
    if (clips.empty()) return;
    // Levels 0 and 1 both play the first clip, and levels past the end repeat the last: with five
    // clips, level 7 plays index 4.
    const auto clip = static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(clips.size()) - 1));
    if (const auto sound = soundController()) sound->PlaySound(clips[clip]);
}

}  // namespace Kavri
