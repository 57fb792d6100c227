/*
 * Draws the play button in the look of a level's difficulty and animates it from the level just
 * won into the next. CacheDifficulty stores the difficulties of both levels, and the two
 * UpdateState methods pass one of them, with the matching level number, to ShowLook.
 * OnAnimNextLevel either starts the swell at once or waits for the loading cover to lift. While
 * enabled, the button is also registered as the landing place for a set of reward kinds.
 */
#include "home/main/ButtonPlay.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "engine/particles/Particles.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/FlightTargets.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"

namespace Kavri {

namespace {

constexpr float kSwell = 1.14f;

kit::Hue HueOf(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Hard: return kit::Hue::Red;
        case LevelDifficulty::SuperHard: return kit::Hue::Violet;
        default: return kit::Hue::Green;
    }
}

}  // namespace

void ButtonPlay::OnCreate() {
    imgGlow->SetActive(false);
    CacheDifficulty();
    UpdateState();
}

void ButtonPlay::OnEnable() {
    // Every reward that has no bar of its own lands here: the helpers, the lives, the pictures, the cards.
    const std::vector<ResourceType> kinds = {ResourceType::Currency2, ResourceType::Live,    ResourceType::Undo,
                                             ResourceType::Shuffle,   ResourceType::AddTube, ResourceType::BG,
                                             ResourceType::AddOrder,  ResourceType::Key,     ResourceType::Card};
    // The callbacks look the home screen up at the moment they run, so they keep no reference to
    // it and do nothing when it is absent.
    FlightTargets::Register(*this, kinds,
                            {.icon = GetNode(),
                             .onLand =
                                 [] {
                                     if (const Ref<ScreenMain> home = Screen<ScreenMain>()) {
                                         home->AnimBtnPlay();
                                         home->ActiveFxReward(1);
                                     }
                                 },
                             .onSettled =
                                 [] {
                                     if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->DisableFX();
                                 }});
}

void ButtonPlay::OnDisable() {
    FlightTargets::Unregister(*this);
}

void ButtonPlay::OnDestroy() {
    // The steps of the animation use this button's nodes and members, so it must not run on after
    // them.
    nextLevelAnimTwn.Kill();
}

// The looks read these stored values, while the level number is read live. After a change of
// difficulty, call this before UpdateState, or the old look stays.
void ButtonPlay::CacheDifficulty() {
    dfc = Game().LevelDifficulty();
    oDfc = Game().DifficultyOldLevel();
}

void ButtonPlay::UpdateState() {
    ShowLook(dfc, PlayerData().level);
}

void ButtonPlay::UpdateStateOldLevel() {
    ShowLook(oDfc, PlayerData().level - 1);
}

void ButtonPlay::ShowLook(LevelDifficulty difficulty, int level) {
    SetActive(m_TxtNormal, difficulty == LevelDifficulty::Normal);
    SetActive(m_TxtHard, difficulty == LevelDifficulty::Hard);
    SetActive(m_ObjHard, difficulty == LevelDifficulty::Hard);
    SetActive(m_TxtSuperHard, difficulty == LevelDifficulty::SuperHard);
    SetActive(m_ObjSuperHard, difficulty == LevelDifficulty::SuperHard);
    kit::SetHue(button->GetNode(), HueOf(difficulty));
    const std::string label = fmt::format("Level {}", level);
    // All three labels get the text, so whichever one the difficulty shows carries the right
    // number.
    for (const Ref<Text>& text : {m_TxtNormal, m_TxtHard, m_TxtSuperHard}) text->SetText(label);
}

void ButtonPlay::OnAnimNextLevel(Action callback) {
    nextLevelAnimTwn.Kill();
    const Ref<ScreenLoading> cover = Screen<ScreenLoading>();
    // With no cover, or one that is both hidden and inactive, there is nothing to wait for. A
    // cover that reports itself hidden but is still active counts as lifting.
    if (!cover || (cover->IsHide() && !cover->GetNode().IsActiveSelf())) return SwellIntoNextLevel(std::move(callback));
    // The cover that hides the way home is still lifting: the button keeps out of sight under it, so that the number
    // of the level just won never shows through, and comes in with the swell once the cover has gone.
    button->GetNode().SetScale(0);
    // The subscription exists only once Subscribe has returned, yet the handler needs it to cancel
    // itself. The shared holder is captured empty and filled by the assignment, so the handler
    // finds it when the cover is done.
    auto heard = std::make_shared<Subject<>::Subscription>();
    *heard = cover->onHideDone.Subscribe(this, [this, cover, heard, callback = std::move(callback)] {
        if (cover) cover->onHideDone.Cancel(*heard);
        SwellIntoNextLevel(callback);
    });
}

void ButtonPlay::SwellIntoNextLevel(Action callback) {
    // PlayerData already holds the new level here. At level 12 the button starts as "Level 11" and
    // turns to "Level 12" halfway through the swell.
    UpdateStateOldLevel();
    imgGlow->SetActive(true);
    imgGlow->alpha = 0;
    Node& face = button->GetNode();
    // Half for growing and half for settling: with the default 0.7 seconds, the look changes after
    // 0.35, when the face is at its largest. The glow runs beside it for alphaDuration, its alpha
    // rising to 1 at t = 0.5 and falling back to 0, so t = 0.75 gives 0.5.
    const float half = scaleDuration / 2;
    nextLevelAnimTwn =
        Sequence(this)
            .Append(Tween(imgGlow).Value(0, 1, alphaDuration,
                                         [this](float t) { imgGlow->alpha = t < 0.5f ? t * 2 : (1 - t) * 2; }))
            .Join(Sequence(this)
                      .Append(Tween(face).ScaleTo(kSwell, half).Ease(Ease::OutQuad))
                      .Call([this] { UpdateState(); })
                      .Append(Tween(face).ScaleTo(1, half).Ease(Ease::OutBack)))
            .Call([this, callback = std::move(callback)] {
                // Runs after both the glow and the swell. Setting the look again leaves the button
                // on the current level before the caller's callback goes on.
                UpdateState();
                imgGlow->SetActive(false);
                if (const Ref<Particles> burst = vfxNextLevel->GetInChildren<Particles>(Search::IncludeInactive)) {
                    burst->Play();
                }
                if (callback) callback();
            });
}

Layout ButtonPlay::Build() {
    using kit::Hue;
    constexpr Vec2 kSize{640, 210};
    // The three labels lie over one another and "Level 1" is only a first text; ShowLook replaces
    // it and picks the label to show.
    const auto label = [](Hue hue) { return kit::Heading("Level 1", 100, hue).Stretch({30, 0, 30, 24}); };
    return Group(Group(kit::Rays(1000), kit::Glow(900, kit::kGold)).Bind(imgGlow),
                 kit::FaceButton(Hue::Green, kSize,
                                 Group(label(Hue::Green).Bind(m_TxtNormal), label(Hue::Red).Bind(m_TxtHard),
                                       label(Hue::Violet).Bind(m_TxtSuperHard))
                                     .Stretch())
                     .Named("Play")
                     .Bind(button),
                 kit::Tag("Hard", Hue::Red).Anchor(anchor::kTop).At(0, 26).Bind(m_ObjHard),
                 kit::Tag("Super Hard", Hue::Violet, {300, 60}).Anchor(anchor::kTop).At(0, 26).Bind(m_ObjSuperHard),
                 Group(kit::SparkleBurst()).Bind(vfxNextLevel))
        .Size(kSize);
}

}  // namespace Kavri
