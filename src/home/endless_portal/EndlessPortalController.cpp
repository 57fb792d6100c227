#include "home/endless_portal/EndlessPortalController.h"

#include <algorithm>

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/Utils.h"
#include "home/endless_portal/EndlessPortalRecord.h"
#include "home/endless_portal/EndlessTotalClaim.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "services/hub/ServicesController.h"
#include "ui/screen/UIGroup.h"

namespace Kavri::EndlessPortal {

namespace {

constexpr double kSecondsPerDay = 86400;

EndlessPortalRecord& Saved() {
    return PlayerPart<EndlessPortalRecord>();
}

/// A version-4 identifier in its 36-character form, from the game's random source.
std::string NewEventId() {
    const uint64_t high = (Random().Next() & 0xFFFFFFFFFFFF0FFFULL) | 0x4000ULL;
    const uint64_t low = (Random().Next() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFFU,
                       low >> 48U, low & 0xFFFFFFFFFFFFULL);
}

}  // namespace

EndlessPortalController::EndlessPortalController()
    : m_Config(AuthoredShared<EndlessPortalConfig>(EndlessPortalConfig::kFile)) {}

void EndlessPortalController::BehaviourStart() {
    RetrieveOrStartEvent();
}

bool EndlessPortalController::IsAvailable() const {
    return Game().isHaveEndlessPortal && PlayerData().level >= m_Config->levelUnlock;
}

double EndlessPortalController::SecondsIntoWindow() const {
    return (Time::Now() - DateTime{Saved().tickStartEndlessPortal}).TotalSeconds();
}

double EndlessPortalController::WindowSeconds() const {
    return m_Config->eventDuration * kSecondsPerDay;
}

void EndlessPortalController::RetrieveOrStartEvent() {
    // A window that runs is taken up again whatever the switch and the level say.
    const double elapsed = SecondsIntoWindow();
    if (elapsed / kSecondsPerDay < m_Config->eventDuration) {
        isEventActive = true;
        timeLeft = WindowSeconds() - elapsed;
        UpdateVisibleNodes();
    } else if (IsAvailable()) {
        Saved().startedEndlessPortalFirstTime = true;
        StartEvent(false);
    }
}

void EndlessPortalController::StartEvent(bool isFirstTime) {
    EndlessPortalRecord& saved = Saved();
    if (!isFirstTime) {
        Services()->PushEvent(TrackingEvent::EndlessTotalClaim(saved.currentEndlessPortalNodeIndex,
                                                               saved.freeNodeClaimed, saved.sraNodeClaimed));
    }
    isEventActive = true;
    timeLeft = WindowSeconds();
    saved.endlessPortalEventId = NewEventId();
    saved.tickStartEndlessPortal = Time::Now().ticks;
    saved.currentEndlessPortalNodeIndex = 0;
    saved.sraNodeClaimed = 0;
    saved.freeNodeClaimed = 0;
    UpdateVisibleNodes();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void EndlessPortalController::UpdateVisibleNodes() {
    visibleNodes =
        m_Config->VisibleNodes(Saved().currentEndlessPortalNodeIndex, Saved().endlessPortalEventId.value_or(""));
}

void EndlessPortalController::ClaimNode(const RewardBundle& node) {
    PlayerSecret& player = PlayerData();
    const bool isAd = node.type == RewardBundleType::SRA;
    for (const Reward& reward : node.rewards) {
        using enum ResourceType;
        switch (reward.type) {
            case Gold:
                player.hybridData.AddResource(Gold, reward.count, true);
                if (isAd) Services()->PushEvent(TrackingEvent::SRApostition("endless_gold"));
                Services()->PushEvent(TrackingEvent::GoldIn("endless", reward.count, isAd ? "SRA" : "Free"));
                break;
            case Undo:
            case Shuffle:
            case AddTube:
            case Key:
                player.hybridData.AddResource(reward.type, reward.count, true);
                if (isAd) {
                    Services()->PushEvent(
                        TrackingEvent::SRApostition("endless_" + Utils::ToSnakeCase(base::EnumName(reward.type))));
                }
                break;
            default: break;
        }
    }
    // A copy made for an earlier window pays, and leaves the chain as it is.
    EndlessPortalRecord& saved = Saved();
    if (node.eventId == saved.endlessPortalEventId) {
        saved.currentEndlessPortalNodeIndex =
            (saved.currentEndlessPortalNodeIndex + 1) % static_cast<int>(m_Config->nodes.size());
        ++(isAd ? saved.sraNodeClaimed : saved.freeNodeClaimed);
        UpdateVisibleNodes();
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void EndlessPortalController::SetTimeLeft(int sec) {
    Saved().tickStartEndlessPortal = (Time::Now() - TimeSpan::FromSeconds(WindowSeconds() - sec)).ticks;
    timeLeft = sec;
}

void EndlessPortalController::BehaviourUpdate(float deltaTime) {
    if (!Game().isHaveEndlessPortal || !isEventActive) return;
    timeLeft -= deltaTime;
    // The clock can move ahead of the frames (a changed calendar, a frame held up), and then it has the last word.
    timeLeft = std::min(timeLeft, WindowSeconds() - SecondsIntoWindow());
    if (timeLeft > 0) return;
    // A countdown run out early, while the stored end lies ahead, is taken up again from the clock.
    if (SecondsIntoWindow() < WindowSeconds()) {
        timeLeft = WindowSeconds() - SecondsIntoWindow();
        return;
    }
    isEventActive = false;
    const Ref<PopupEndlessPortal> popup = Screen<PopupEndlessPortal>();
    if (popup && popup->IsShow()) {
        // A free head is claimed for the player as the window closes.
        if (!visibleNodes.empty() && visibleNodes.front().type == RewardBundleType::Free) {
            popup->Claim([this, popup] {
                if (popup) popup->Hide();
                // The home icon may have begun the next window while the reveal showed.
                if (!isEventActive) StartEvent(false);
            });
            return;
        }
        popup->Hide();
    }
    StartEvent(false);
}

void EndlessPortalController::BehaviourPauseApp(bool isPause) {
    if (isPause) {
        lostFocus = true;
        return;
    }
    if (!lostFocus) return;
    // The next frame ends a window that ran out while the game was away.
    if (isEventActive) timeLeft = WindowSeconds() - SecondsIntoWindow();
    lostFocus = false;
}

void EndlessPortalController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    // How a switch turned on by the remote values starts the portal for a player past its level.
    if (gameEvent == EventList::GamePlay::ON_REMOTE_CONFIG_LOADED && !isEventActive) RetrieveOrStartEvent();
}

}  // namespace Kavri::EndlessPortal
