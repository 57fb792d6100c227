/*
 * Flies won cards from a start node to the Collection tab, one after another along a curve, with a
 * particle burst at each landing. Init must come before Show, because Show starts the Fly routine
 * with the stored start, count and callback. Fly waits for the layout to settle, measures both
 * ends in animationRoot's space, borrows the card icons into that root and starts their tweens.
 * CompleteAnim then returns the icons, hides the popup and runs the callback. Hiding or replaying
 * midway stops the flight and restores the icons first.
 */
#include "collection/PopupFxCollection.h"

#include <algorithm>

#include "engine/particles/Particles.h"
#include "engine/ui/Arranger.h"
#include "home/main/ScreenMain.h"
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"

namespace Kavri {

// A negative count is treated as zero, and with no cards Fly finishes at once and still runs the
// callback.
void PopupFxCollection::Init(Ref<Node> startTransform, int count, Action onComplete_) {
    startPos = std::move(startTransform);
    cardCount = std::max(0, count);
    onComplete = std::move(onComplete_);
}

void PopupFxCollection::Show() {
    BasePopup::Show();
    PlayAnimGainCard();
}

// The routine and its tweens stop before the icons go home; otherwise a tween could move an icon
// that was just restored. The callback is not run on this path.
void PopupFxCollection::Hide() {
    KillSequence();
    RestoreCardParents();
    BasePopup::Hide();
}

void PopupFxCollection::OnDestroy() {
    KillSequence();
}

// The routine is stopped first so that it cannot start another tween while the list is being
// killed. Zeroing the counter gives the next flight a clean start, since killed tweens do not
// count themselves down here.
void PopupFxCollection::KillSequence() {
    flight.Stop();
    flight = {};
    for (const Motion& tween : activeMoveTweens) tween.Kill();
    activeMoveTweens.clear();
    runningFlights = 0;
}

// Extra cards beyond the available icons are not shown: 12 cards with 5 icons give 5 flights.
int PopupFxCollection::GetPlayableCardCount() const {
    return std::min(cardCount, static_cast<int>(card.size()));
}

// Restoring before a replay matters because Fly records each icon's parent anew; an icon still
// under animationRoot would be recorded with the wrong home.
void PopupFxCollection::PlayAnimGainCard() {
    KillSequence();
    RestoreCardParents();
    flight = StartRoutine(Fly());
}

// The control point lies above the midpoint, at a height that grows with distance but stays within
// the two limits. The curve itself rises half as high: from (0, 0) to (400, 0) with a height of
// 200, the control is (200, 200) and the top of the path is (200, 100).
Vec2 PopupFxCollection::GetCurveControlPosition(Vec2 start, Vec2 end) {
    const float height =
        std::clamp(glm::distance(start, end) * CardCurveStrength, CardCurveMinHeight, CardCurveMaxHeight);
    return (start + end) * 0.5f + Vec2(0, height);
}

// The three weights add up to 1, so t = 0 gives start and t = 1 gives end exactly; at t = 0.5 they
// are 0.25, 0.5 and 0.25. Clamping keeps an overshooting t from leaving the curve.
Vec2 PopupFxCollection::EvaluateQuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

void PopupFxCollection::ForceRebuildLayoutChain(const Ref<Node>& rect) {
    // Rebuilding the outermost node that lays itself or its children out rebuilds the whole chain of layouts down to
    // this one, and nothing beside it.
    Ref<Node> outermost = rect;
    for (Ref<Node> above = rect; above; above = above->Parent()) {
        if (above->Get<Arranger>()) outermost = above;
    }
    if (outermost) RebuildLayout(outermost);
}

void PopupFxCollection::RefreshUiLayout() {
    for (const Ref<Node>& node : {startPos, endPos, animationRoot}) ForceRebuildLayoutChain(node);
}

// Refreshes the layouts before measuring, which makes it costlier than LocalCentreOf; Fly
// refreshes once and then uses the latter for both ends.
Vec2 PopupFxCollection::ConvertRectTransformToLocalPosition(Ref<Node> source, Ref<Node> root) {
    if (!source || !root) return Vec2(0);
    RefreshUiLayout();
    return LocalCentreOf(source, root);
}

Vec2 PopupFxCollection::GetRectTransformWorldCenter(const Ref<Node>& rect) {
    return rect ? rect->WorldRect().Centre() : Vec2(0);
}

Vec2 PopupFxCollection::LocalCentreOf(const Ref<Node>& source, const Ref<Node>& root) {
    if (!source || !root) return Vec2(0);
    // Both live in world space whatever layer holds them.
    return root->WorldToLocal(GetRectTransformWorldCenter(source));
}

Ref<Node> PopupFxCollection::LandingTarget() const {
    // The Collection tab where the home screen's bar has placed it, which depends on the shape of the screen and on
    // how many tabs the bar holds; the layout's own target where no such tab shows.
    if (const Ref<ScreenMain> home = Screen<ScreenMain>(); home && home->m_BottomBar) {
        // The first active Collection tab wins. Its icon is the target when there is one,
        // otherwise the tab as a whole.
        for (const Ref<HomeTab>& tab : home->m_BottomBar->Tabs()) {
            if (tab && tab->type == TabType::Collection && tab->GetNode().IsActiveInTree()) {
                return tab->m_Icon ? Ref<Node>(tab->m_Icon->GetNode()) : Ref<Node>(tab->GetNode());
            }
        }
    }
    return endPos;
}

// Positions are read from world rectangles, which are off while the popup is still scaling in. So
// this waits a frame, then the length of the show animation if there is one, and refreshes again
// because the first refresh may be stale by then.
Routine PopupFxCollection::WaitForUiLayoutReady() {
    RefreshUiLayout();
    co_await NextFrame();
    if (isHaveAnim && isHaveScaleOnShow && TWEEN_TIME > 0) co_await Seconds(TWEEN_TIME);
    RefreshUiLayout();
}

// Old tweens go first so they cannot fight the new flight. The icon is reparented before it is
// placed, because start is given in animationRoot's space.
void PopupFxCollection::PrepareCardForAnimation(Node& icon, Vec2 start) {
    KillTweens(icon);
    icon.SetParent(*animationRoot, Placement::KeepLocal);
    icon.SetLocalPosition(start);
    icon.SetRotation(Vec3(0));
    icon.SetScale(1);
    icon.SetActive(true);
}

// Records where each icon belongs before any of them moves, and hides those beyond count. This
// must run before PrepareCardForAnimation, which changes the parent and the pose.
void PopupFxCollection::PrepareCards(int count) {
    cardOriginalStates.clear();
    for (size_t i = 0; i < card.size(); ++i) {
        const Ref<Node>& icon = card[i];
        if (!icon) continue;
        cardOriginalStates.push_back(
            {icon, icon->Parent(), icon->SiblingIndex(), icon->LocalPosition(), icon->Rotation(), icon->Scale()});
        icon->SetActive(static_cast<int>(i) < count);
    }
}

Routine PopupFxCollection::Fly() {
    const int count = GetPlayableCardCount();
    if (count <= 0 || !startPos || !endPos || !animationRoot) {
        CompleteAnim();
        co_return;
    }
    co_await WaitForUiLayoutReady();
    // The routine was suspended during the wait and the nodes may have gone meanwhile, so the same
    // test is repeated before they are used.
    if (!startPos || !endPos || !animationRoot) {
        CompleteAnim();
        co_return;
    }
    // The layout was refreshed just above, and nothing has moved since.
    const Vec2 start = LocalCentreOf(startPos, animationRoot);
    const Vec2 end = LocalCentreOf(LandingTarget(), animationRoot);
    PrepareCards(count);
    // Clears particles left from an earlier flight, so that each burst is seen only when its own
    // card lands.
    for (const Ref<Particles>& burst : fxCard) {
        if (!burst) continue;
        burst->Stop();
        burst->Clear();
    }
    runningFlights = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> icon = card[i];
        if (!icon) continue;
        PrepareCardForAnimation(*icon, start);
        const Vec2 control = GetCurveControlPosition(start, end);
        // Counted before the tween starts, and counted down in its completion, so the wait below
        // ends after the last landing.
        ++runningFlights;
        Motion tween = Tween(icon)
                           .Value(0, 1, CardMoveDuration,
                                  [icon, start, control, end](float t) {
                                      if (icon) icon->SetLocalPosition(EvaluateQuadraticBezier(start, control, end, t));
                                  })
                           .Ease(Ease::InQuad);
        // On landing the icon is hidden and the burst with the same index takes its place at the
        // end point.
        tween.OnComplete([this, icon, i, end] {
            --runningFlights;
            if (icon) icon->SetActive(false);
            PlayParticle(static_cast<size_t>(i), end);
        });
        activeMoveTweens.push_back(tween);
        // The pause separates the starts and is skipped after the last card: three cards leave at
        // 0, 1 and 2 steps.
        if (i < count - 1) co_await Seconds(CardDelayStep);
    }
    while (runningFlights > 0) co_await NextFrame();
    // Leaves time for the last burst to be seen before the popup closes.
    co_await Seconds(HideDelay);
    CompleteAnim();
}

// A missing burst is skipped, so there may be fewer bursts than cards. The burst moves under
// animationRoot first, since the landing point is given in that space.
void PopupFxCollection::PlayParticle(size_t index, Vec2 at) {
    if (index >= fxCard.size() || !fxCard[index]) return;
    const Ref<Node> parent = animationRoot ? animationRoot : Ref<Node>(GetNode());
    Node& burst = fxCard[index]->GetNode();
    burst.SetParent(*parent, Placement::KeepLocal);
    burst.SetLocalPosition(at);
    fxCard[index]->Play();
}

// Safe to call at any time: with nothing recorded the loop does nothing. Pose values are local, so
// they are written after the old parent is back.
void PopupFxCollection::RestoreCardParents() {
    for (const CardOriginalState& state : cardOriginalStates) {
        if (!state.cardTransform) continue;
        Node& icon = *state.cardTransform;
        KillTweens(icon);
        if (state.parent) {
            icon.SetParent(*state.parent, Placement::KeepLocal);
            // The parent may have lost children since the state was saved: a saved index of 4
            // under a parent that now has 3 children becomes 2. The icon is already among those
            // children, so the upper bound is never below 0.
            icon.SetSiblingIndex(
                std::clamp(state.siblingIndex, 0, static_cast<int>(state.parent->Children().size()) - 1));
        }
        icon.SetLocalPosition(state.localPosition);
        icon.SetRotation(state.localRotation);
        icon.SetScale(state.localScale);
    }
    // Forgetting the states keeps a second call from putting icons back into an outdated place.
    cardOriginalStates.clear();
}

// Runs from inside Fly, so it drops the handle rather than stopping the routine, and calls
// BasePopup::Hide to avoid the stop in this class's own Hide.
void PopupFxCollection::CompleteAnim() {
    flight = {};
    activeMoveTweens.clear();
    RestoreCardParents();
    BasePopup::Hide();
    // The callback is taken out before it runs, so it fires at most once per Init, and it may
    // itself call Init with a new one without that being overwritten.
    if (Action done = std::exchange(onComplete, nullptr)) done();
}

}  // namespace Kavri
