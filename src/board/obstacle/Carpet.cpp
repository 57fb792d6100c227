/*
 * Generates a skeleton for a given number of curtains and plays its clips as they are rolled away
 * one by one. CarpetData makes an idle, an intro and a move clip for each count still hanging,
 * plus a final "out". The methods of Carpet find these clips by names built from numCurtain, so
 * both sides must spell them alike. Init comes first, as it swaps in the skeleton of the right
 * size and sets the count. OnUnLock lowers the count and chains the clips until the carpet
 * destroys itself.
 */
#include "board/obstacle/Carpet.h"

#include "board/obstacle/BoardUnits.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/GameConfig.h"

namespace Kavri {

namespace {

// In canvas units from the carpet's top left corner: each curtain hangs in front of one tube.
constexpr float kSpanPerTube = 171;
constexpr float kFirstCurtainLeft = 6;
constexpr float kCurtainCentreY = -195;
constexpr float kRodY = 12;
constexpr float kRollHalfWidth = 30;
constexpr float kMoveSeconds = 0.45f;
constexpr float kCallbackDelay = 0.2f;

// The roll's centre lies 16 units past the right edge of the last curtain shown: two curtains give
// 6 + 342 + 30 - 14 = 364, and none gives 22.
float RollX(int curtains) {
    return kFirstCurtainLeft + kSpanPerTube * static_cast<float>(curtains) + kRollHalfWidth - 14;
}

std::string Name(int i) {
    return "curtain" + std::to_string(i);
}

/// The curtains each show while fewer than `shown` have been rolled away.
void ShowFirst(Clip& clip, int curtains, int shown) {
    for (int i = 0; i < curtains; ++i) clip.Keys(Name(i) + ".alpha", {{0, i < shown ? 1.0f : 0.0f}});
    clip.Keys("roll.x", {{0, RollX(shown)}});
}

// For three curtains the move clips are "move/3-2", "move/2-1" and "move/1".
std::shared_ptr<const SkeletonData> CarpetData(int curtains) {
    auto data = std::make_shared<SkeletonData>();
    data->name = "carpet";
    data->AddBone({.name = "sheet"});
    for (int i = 0; i < curtains; ++i) {
        // The pivot is on the curtain's left edge, so scaling its x to 0 draws it in to the left,
        // the way the roll travels.
        data->AddSlot({.name = Name(i),
                       .parent = "sheet",
                       .at = {kFirstCurtainLeft + kSpanPerTube * static_cast<float>(i), kCurtainCentreY},
                       .sprite = Sprite("board/curtain"),
                       .pivot = {0, 0.5f}});
    }
    // Three curtains give 3 * 171 + 24 = 537, with the rod centred at 268.5.
    const float width = kSpanPerTube * static_cast<float>(curtains) + 24;
    data->AddSlot({.name = "rod",
                   .parent = "sheet",
                   .at = {width / 2, kRodY},
                   .sprite = Sprite("board/curtain_rod"),
                   .size = {width, 34}});
    // Its clips key its x in full, since a key adds to where it was set up.
    data->AddSlot(
        {.name = "roll", .parent = "sheet", .at = {0, kCurtainCentreY + 10}, .sprite = Sprite("board/curtain_roll")});

    for (int shown = 1; shown <= curtains; ++shown) {
        Clip idle("idle/" + std::to_string(shown));
        ShowFirst(idle, curtains, shown);
        idle.Keys("sheet.scaleY", {{0, 1}, {1.2f, 1.008f, Ease::InOutSine}, {2.4f, 1, Ease::InOutSine}});
        data->AddClip(std::move(idle));

        Clip intro("intro/" + std::to_string(shown));
        ShowFirst(intro, curtains, shown);
        intro.Keys("sheet.y", {{0, 520}, {0.45f, 0, Ease::OutBounce}}).Keys("sheet.alpha", {{0, 0}, {0.15f, 1}});
        data->AddClip(std::move(intro));

        // From `shown` curtains to one fewer: the last one rolls up into the roll, which follows it to the left.
        const int left = shown - 1;
        // The last step has no curtain left to name, so it is plain "move/1"; OnUnLock builds the
        // name by the same rule.
        Clip move(left > 0 ? "move/" + std::to_string(shown) + "-" + std::to_string(left) : std::string("move/1"));
        for (int i = 0; i < curtains; ++i) {
            if (i == left) {
                move.Keys(Name(i) + ".scaleX", {{0, 1}, {kMoveSeconds, 0, Ease::InOutSine}});
            } else {
                // Curtains left of the rolling one stay visible, and those already rolled away
                // stay hidden.
                move.Keys(Name(i) + ".alpha", {{0, i < left ? 1.0f : 0.0f}});
            }
        }
        move.Keys("roll.x", {{0, RollX(shown)}, {kMoveSeconds, RollX(left), Ease::InOutSine}})
            .Keys("roll.rotate", {{0, 0}, {0.1f, -4}, {kMoveSeconds, 0}});
        data->AddClip(std::move(move));
    }
    Clip out("out");
    // With none shown, the roll stands at RollX(0), just where "move/1" left it, so there is no
    // jump between the two clips.
    ShowFirst(out, curtains, 0);
    out.Keys("roll.scale", {{0, Vec2(1)}, {0.3f, Vec2(0.2f, 1.1f), Ease::InBack}})
        .Keys("roll.alpha", {{0.15f, 1}, {0.3f, 0}})
        .Keys("rod.scaleX", {{0, 1}, {0.3f, 0, Ease::InBack}})
        .Keys("rod.alpha", {{0.15f, 1}, {0.3f, 0}});
    data->AddClip(std::move(out));
    return data;
}

void PlayClip(const AudioClip& clip, float volume = 1) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip, volume);
}

}  // namespace

Layout Carpet::Build() {
    return Layout().With<Skeleton>(CarpetData(1), kWorldPerCanvas).With<SkeletonAnimationWorldOT>().Bind(anim);
}

void Carpet::Init(int curtains) {
    numCurtain = curtains;
    // The skeleton has at least one curtain, even for a smaller count.
    anim->SetSkeletonDataAsset(CarpetData(std::max(curtains, 1)));
    OnIdle();
}

void Carpet::OnIdle() {
    anim->SetAnimation("idle/" + std::to_string(numCurtain), true);
}

void Carpet::OnIntro() {
    anim->SetAnimation("intro/" + std::to_string(numCurtain), false);
}

void Carpet::OnUnLock(Action callback) {
    // From 3, before is 3 and numCurtain becomes 2, which picks "move/3-2".
    const int before = numCurtain--;
    const SoundConfig& sounds = *Config().soundConfig;
    if (numCurtain > 0) {
        PlayClip(sounds.sfx_curtain_roll);
    } else {
        PlayClip(sounds.sfx_curtain_complete, 1);
    }
    const std::string name =
        numCurtain > 0 ? "move/" + std::to_string(before) + "-" + std::to_string(numCurtain) : std::string("move/1");
    // The callback runs on its own timer after 0.2 seconds, while the curtain still rolls for
    // 0.45, so the caller isn't held up by the animation.
    TweenControl::DelayCall(*this, kCallbackDelay, [callback = std::move(callback)] {
        if (callback) callback();
    });
    const Ref<Carpet> self = *this;
    anim->SetAnimation(name, false, [self] {
        if (!self) return;
        // While curtains remain, the looping idle for the new count takes over; after the last
        // one, "out" plays and then the node is destroyed.
        if (self->numCurtain > 0) return self->OnIdle();
        self->anim->SetAnimation("out", false, [self] {
            if (self) self->GetNode().Destroy();
        });
    });
}

void Carpet::OnDestroy() {
    // The delayed callback is tied to this carpet and is dropped if the carpet goes before it is
    // due.
    TweenControl::KillAllTweenTrans(*this);
}

}  // namespace Kavri
