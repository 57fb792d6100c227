#pragma once

#include <optional>

#include "core/framework/BaseController.h"
#include "core/state/Reward.h"

namespace Kavri {

class Bottle;
class GiftBoxHolder;

/// The in-level reward meter. In normal levels each colour that completes a tube into a matching bag adds a point,
/// once per level; a full box shakes now and then until it is claimed from the in-level screen.
class GiftBoxController : public BaseGroup, public IEventListener {
public:
    bool IsActive() const override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    void OnBottleSorted(Ref<Bottle> bottle);
    void OnNewGame(bool isFromMain);
    virtual void OnPointAdded();
    void OnGiftBoxFull();
    void StartShakeLoop(bool waitFirst);
    void StopShakeLoop();
    /// Empties a full box and moves to the next level. Does nothing to a box that is not full.
    void ClaimReward();
    void UpdateVisibility();
    /// Credits the reward of a full box, times `multiplier`, and empties it. The claim's buttons come back after an
    /// ad is pressed, so a second claim can arrive after the first has paid: it pays nothing. Returns what it paid.
    std::optional<Reward> PayClaim(int multiplier, bool isByAd);

    int CurrentPoints() const;
    int PointsRequired() const;
    int CurrentGiftBoxLevel() const;
    bool IsFull() const;
    float ProgressNormalized() const;
    bool IsShaking() const { return m_ShakeLoop.IsRunning(); }

    // Seconds, and degrees.
    int shakeCount = 3;
    float shakeDuration = 0.3f;
    float shakeIntensity = 10;
    float shakePauseBetween = 0.15f;
    float cooldownMin = 20;
    float cooldownMax = 25;

protected:
    virtual Routine DoSingleShake();

private:
    Routine ShakeLoop(bool waitFirst);
    Routine Shake();
    void FlyTrail(Ref<Bottle> bottle, Ref<GiftBoxHolder> holder);
    /// The in-level screen's meter, searched for once: a search of the whole tree at every bagged colour showed in
    /// the busiest frames.
    Ref<GiftBoxHolder> Holder();

    RoutineHandle m_ShakeLoop;
    Ref<GiftBoxHolder> m_Holder;
};

}  // namespace Kavri
