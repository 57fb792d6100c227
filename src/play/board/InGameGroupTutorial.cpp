// The tutorials inside a level: the guide line, the tick, cross and hand over each tube, the tube that alone takes
// taps, the order-bag step, the giant-tube tutorials and the pointer to the free remove-element helper.
#include <algorithm>

#include "board/order/SlotOrder.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/tube/Bottle.h"
#include "core/feature/Features.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/Guide.h"
#include "play/board/BoardRules.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeRecord.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {
namespace {

constexpr float kBackdropAlpha = 0.8f;
constexpr float kBackdropFade = 0.2f;
constexpr int kSlotInFrontOrder = 11;
constexpr float kGiantGuideFontSize = 53;
constexpr float kGiantGuideClearsAfter = 5;

}  // namespace

// In the normal mode only the level number counts, while daily modes look at flags in the record.
// Setting such a flag ends the tutorial for every later call, so work that depends on this answer
// has to come first.
bool InGameGroup::isInTutorial() const {
    const Kavri::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    if (game.gameMode == GameMode::Normal) return player.level < 2;
    if (!player.Part<DailyChallengeRecord>().isFinishTutorialChallenge && game.verDailyChallenge == 2 &&
        player.Part<DailyChallengeRecord>().GetIndexLevelChallenge() == 0) {
        return true;
    }
    if (game.verDailyChallenge < 4) return false;
    switch (game.specialGameplay) {
        case SpecialGameplay::Blind: return !player.Part<DailyChallengeRecord>().finishedBlindTutorial;
        case SpecialGameplay::Tap: return !player.Part<DailyChallengeRecord>().finishedTapTutorial;
        case SpecialGameplay::MultiGiant: return !player.Part<DailyChallengeRecord>().finishedMultiGiantTutorial;
        case SpecialGameplay::None: return false;
    }
    return false;
}

void InGameGroup::GuideText(int textCase) {
    // The label is blanked before any check, so a caller can clear it even when the tutorial has
    // already ended.
    SetGuideLabel({});
    if (!isInTutorial()) return;
    if (Game().gameMode == GameMode::Normal && PlayerData().level > 2) return;
    SetGuideLabel(BoardRules::GuideTextFor(textCase));
}

void InGameGroup::BlockClickAllBottleIgnore(int indexBottleIgnore) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle) bottle->LockClick(true);
    }
    // The index counts from 1: 4 frees m_ListBottle[3]. An index of 0 becomes a huge unsigned
    // number, fails the range test and leaves every tube locked.
    const size_t place = static_cast<size_t>(indexBottleIgnore - 1);
    if (place < m_ListBottle.size() && m_ListBottle[place]) m_ListBottle[place]->LockClick(false);
}

void InGameGroup::LockClickAllBottle(bool isLock) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle) bottle->LockClick(isLock);
    }
    for (const Ref<SlotOrder>& slot : activeSlots) {
        // Only slots that are still locked have their button switched; the buttons of open slots
        // are left as they are.
        if (!slot || !slot->IsLocked) continue;
        if (const auto button = slot->GetNode().GetInChildren<Button>(Search::IncludeInactive)) {
            button->SetInteractable(!isLock);
        }
    }
}

// With isReset the marks are removed, and the hand returns to the first tube only if bottleReset
// is true. Without it, the lifted tube loses its hand and every other guide shows whether its tube
// would accept the lifted tube's last colour.
void InGameGroup::MarkAndHandTutorial(bool isReset, std::optional<bool> bottleReset, Ref<Bottle> bottle) {
    if (!isInTutorial()) return;
    const int textCase = bottleReset.value_or(false) ? 0 : 1;
    if (isReset) {
        for (size_t i = 0; i < m_ListGuide.size(); ++i) {
            if (!m_ListGuide[i]) continue;
            m_ListGuide[i]->RemoveMark();
            m_ListGuide[i]->DoFingerPointer(i == 0 && bottleReset.value_or(false));
        }
    } else if (bottle && !bottle->IsEmpty()) {
        const auto at = std::ranges::find(m_ListBottle, bottle);
        // Guides and tubes are matched by index. If the tube is not in the list, this equals the
        // list's size and points at no tube.
        const size_t chosen = static_cast<size_t>(at - m_ListBottle.begin());
        const int colour = bottle->LastColor();
        for (size_t i = 0; i < m_ListGuide.size(); ++i) {
            const Ref<Guide>& guide = m_ListGuide[i];
            if (!guide) continue;
            if (i == chosen) {
                guide->DoFingerPointer(false);
                continue;
            }
            const bool accepts = guide->bottle && guide->bottle->IsCanAddColor(colour);
            guide->ShowTubeMark(accepts);
            // At level 1 the hand also points at each accepting tube; at other levels the tick or
            // cross stands alone.
            guide->DoFingerPointer(accepts && PlayerData().level == 1);
        }
    }

    const Kavri::Game& game = Game();
    // In the normal mode isInTutorial() is false from level 2 on, so the cases 2 to 4 are reached
    // only from a daily challenge.
    switch (PlayerData().level) {
        case 1:
            if (isReset) {
                if (!(game.verGiantTube == 4 && IsHaveGiantBottle())) GuideText(textCase);
            } else if (game.isOverrideLevelV9 || IsHaveGiantBottle()) {
                if (game.verGiantTube != 4) {
                    GuideText(4);
                    // Only the sixth tube in the list takes taps from here until
                    // TapWithBottleLifted unlocks them all on the next tap.
                    BlockClickAllBottleIgnore(6);
                }
            } else {
                GuideText(textCase);
            }
            break;
        case 2: GuideText(2); break;
        case 3:
        case 4: GuideText(-1); break;
        default: break;
    }
}

void InGameGroup::UpdateGuidePosition(Ref<Bottle> bottle) {
    if (!isInTutorial() || !bottle) return;
    const auto at = std::ranges::find(m_ListBottle, bottle);
    const size_t place = static_cast<size_t>(at - m_ListBottle.begin());
    // Both bounds are needed, since the tube may be absent and the guide list may be shorter than
    // the tube list.
    if (at == m_ListBottle.end() || place >= m_ListGuide.size() || !m_ListGuide[place]) return;
    const Vec3 mouth = bottle->GetNode().Position();
    m_ListGuide[place]->SetPos(mouth.x, mouth.y);
}

void InGameGroup::ShowTutRemoveElement(Ref<Bottle> bottleElement) {
    if (!bottleElement) return;
    isFreeRemoveElement = true;
    isInTutRemoveElement = true;
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        // Every tube except the given one is locked. With the slot and helper buttons disabled
        // below as well, the tap is steered to that one tube.
        if (bottle) bottle->LockClick(bottle != bottleElement);
    }
    for (const Ref<SlotOrder>& slot : activeSlots) {
        if (!slot || !slot->IsLocked) continue;
        if (const auto button = slot->GetNode().GetInChildren<Button>(Search::IncludeInactive)) {
            button->SetInteractable(false);
        }
    }
    SetHelperButtonsInteractable(false);
    if (handTutRemoveElement) {
        handTutRemoveElement->SetPosition(bottleElement->GetNode().Position() - Vec3(0, 1, 0));
        handTutRemoveElement->SetActive(true);
    }
}

void InGameGroup::HideTutRemoveElementHand() {
    // Only the hand and this flag are cleared; isFreeRemoveElement and the click locks keep their
    // values.
    isInTutRemoveElement = false;
    SetActive(handTutRemoveElement, false);
}

void InGameGroup::ShowOrderBagTutorialStep(Ref<SlotOrder> slot) {
    // At 3 the counter is past the limits tested in LiftBottle and TapWithBottleLifted, so the
    // lift and pour steps no longer run.
    countTutorial = 3;
    if (darkBGSlotOrder) {
        // The alpha is zeroed before the node is shown, or the backdrop would start at its old
        // strength instead of fading in from nothing.
        darkBGSlotOrder->alpha = 0;
        darkBGSlotOrder->SetActive(true);
        Tween(darkBGSlotOrder).FadeTo(kBackdropAlpha, kBackdropFade);
        if (slot) {
            // The slot moves under the backdrop's parent without changing its place on the screen,
            // and its order then draws it in front of the dimming.
            if (const auto parent = darkBGSlotOrder->Parent()) slot->GetNode().SetParent(*parent, Placement::KeepWorld);
            slot->SetLayer(kSlotInFrontOrder);
        }
    }
    // After the delay the backdrop fades out and is hidden only once the fade has ended, while the
    // next guide line and the unlocking of the tubes come at once.
    TweenControl::DelayCall(this, timeDelayTutSlotOrder, [this] {
        if (darkBGSlotOrder) {
            Tween(darkBGSlotOrder).FadeTo(0, kBackdropFade).OnComplete([this] { SetActive(darkBGSlotOrder, false); });
        }
        GuideText(2);
        LockClickAllBottle(false);
    });
}

void InGameGroup::DelayClearGuideText(float duration, Action callback) {
    // While one clearing is pending, a further call is ignored together with its callback, and the
    // first one keeps its time.
    if (m_ClearGuideTween.IsActive()) return;
    m_ClearGuideTween = TweenControl::DelayCall(
        this, duration,
        [this, callback = std::move(callback)] {
            SetGuideLabel({});
            if (callback) callback();
        },
        {}, true);
}

Routine InGameGroup::ClearGuideTextLater(float realSeconds) {
    co_await RealSeconds(realSeconds);
    GuideText(-1);
    // This flag ends the tutorial of daily version 2, so the marks and the guide line stay
    // available until the wait is over.
    PlayerPart<DailyChallengeRecord>().isFinishTutorialChallenge = true;
}

void InGameGroup::CancelTutorialTask() {
    // The shared flag is set before the pointer is dropped. A waiting routine holds its own copy
    // and learns of the cancellation through the flag; dropping the pointer alone would tell it
    // nothing.
    if (!cts) return;
    *cts = true;
    cts.reset();
}

void InGameGroup::ResetTutorialGiantVer4() {
    tutorialStepGiantVer4 = 0;
    isTutorialGiantV4 = false;
    isFullGiant = false;
    giantVer4Guide = {};
    CancelTutorialTask();
}

Routine InGameGroup::TutorialGiantV3Task() {
    if (Game().verGiantTube != 3 || Game().gameMode != GameMode::Normal || PlayerData().level > 1) co_return;
    CancelTutorialTask();
    cts = std::make_shared<bool>(false);
    // The level label gives way to the guide line: it is hidden once a text appears and shown
    // again when the text has been cleared.
    co_await Until([this] { return !GuideLabel().empty(); });
    SetActive(levelHolder, false);
    co_await Until([this] { return GuideLabel().empty(); });
    SetActive(levelHolder, true);
}

Routine InGameGroup::TutorialGiantVer4Task() {
    if (Game().verGiantTube != 4 || Game().gameMode != GameMode::Normal) co_return;
    const auto rescue =
        std::ranges::find_if(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isGiantBottle && b->IsRescue(); });
    if (rescue != m_ListBottle.end()) {
        // The animal greets the player once the popup that introduces it has closed.
        const Ref<Bottle> bottle = *rescue;
        const Action greet = [bottle] {
            if (bottle && bottle->prop) bottle->prop->InteractWithProp();
        };
        const int propIndex = bottle->bottleData ? bottle->bottleData->propIndex : 0;
        for (Feature* feature : Features()) {
            // The first feature that takes on the introduction ends the search, so the greeting is
            // handed to no second one.
            if (feature->IntroduceRescue(propIndex, greet)) break;
        }
        co_return;
    }
    PlayerSecret& player = PlayerData();
    // The tutorial plays once, except at level 1, where it plays even if it has been finished
    // before.
    if (player.isFinishGiantTutorialVer4 && player.level != 1) co_return;
    std::vector<Ref<Bottle>> giants;
    std::ranges::copy_if(m_ListBottle, std::back_inserter(giants),
                         [](const Ref<Bottle>& b) { return b && b->isGiantBottle && !b->isMultiFloor; });
    if (giants.empty()) co_return;

    cts = std::make_shared<bool>(false);
    // The routine keeps its own copy because CancelTutorialTask resets cts. The copy keeps the
    // flag alive for the raw pointers that the waits below capture.
    const std::shared_ptr<bool> cancelled = cts;
    GuideText(6);
    if (!giants.front()->IsEmpty()) {
        const int colour = giants.front()->LastColor();
        bool isFound = false;
        for (const Ref<Guide>& guide : m_ListGuide) {
            if (!guide || !guide->bottle || guide->bottle->isSpecialBottle()) continue;
            // The hand goes to the first ordinary tube whose last colour matches that of the first
            // giant tube; the hand is switched off on the others.
            const bool isMatch = !isFound && !guide->bottle->IsEmpty() && guide->bottle->LastColor() == colour;
            guide->DoFingerPointer(isMatch);
            if (isMatch) {
                isFound = true;
                giantVer4Guide = guide;
            }
        }
    }
    // Recorded at the start, so a player who leaves halfway does not get the tutorial again after
    // level 1.
    player.isFinishGiantTutorialVer4 = true;
    // AdvanceGiantTutorialStep moves the step only while this is set, so it must be set before the
    // first wait.
    isTutorialGiantV4 = true;
    SetActive(levelHolder, false);

    co_await Until([this, cancelled = cancelled.get()] { return *cancelled || tutorialStepGiantVer4 == 1; });
    if (*cancelled) co_return;
    if (giantVer4Guide) giantVer4Guide->DoFingerPointer(false);
    DelayClearGuideText(kGiantGuideClearsAfter, [this] { SetActive(levelHolder, true); });

    // Waits until every giant tube with a single floor is full of one colour and has stopped
    // rising; missing and ordinary tubes count as done.
    co_await Until([this, cancelled = cancelled.get()] {
        return *cancelled || std::ranges::all_of(m_ListBottle, [](const Ref<Bottle>& b) {
            return !b || !b->isGiantBottle || b->isMultiFloor || (b->IsFullSameColor() && !b->isWaterUp);
        });
    });
    if (*cancelled) co_return;
    GuideText(7);
    SetGuideFontSize(kGiantGuideFontSize);
    // From here on the next tap that counts sets the step to 2 instead of 1, which ends the wait
    // below.
    isFullGiant = true;
    SetActive(levelHolder, false);

    co_await Until([this, cancelled = cancelled.get()] { return *cancelled || tutorialStepGiantVer4 == 2; });
    if (*cancelled) co_return;
    GuideText(-1);
    if (giantVer4Guide) giantVer4Guide->DoFingerPointer(false);
    SetActive(levelHolder, true);
    isTutorialGiantV4 = false;
}

std::string InGameGroup::GuideLabel() const {
    return m_GuideText;
}

}  // namespace Kavri
