// Waits out the home screen's chain of popups for a home button that has something to fly in.
#pragma once

#include <vector>

#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// Watches the popups of one pass of the home chain, and those the chain reports besides, and runs its action once
/// the chain has said that it is done and the last of them has closed. Its listeners end with their owner.
class HomePopupWatch {
public:
    explicit HomePopupWatch(Owner owner) : m_Owner(owner) {}
    HomePopupWatch(const HomePopupWatch&) = delete;
    ~HomePopupWatch() { Stop(); }

    /// Starts afresh with the chain's popups.
    void Start(const std::vector<Ref<ScreenUI>>& popups, Action onAllClosed);
    /// A popup about to show outside the chain's list, counted as open.
    void Expect(Ref<ScreenUI> popup);
    /// A popup outside the list, counted as it stands now.
    void Sync(Ref<ScreenUI> popup);
    /// The chain has decided its popups. False when nothing is being watched, for the caller to go on at once.
    bool NotifyCheckDone();
    void Stop();
    bool IsWatching() const { return m_IsWatching; }

private:
    void Track(Ref<ScreenUI> popup);
    void TryFinish();

    struct Watched {
        Ref<ScreenUI> popup;
        uint64_t showDone = 0;
        uint64_t hideDone = 0;
    };
    Owner m_Owner;
    std::vector<Watched> m_Tracked;
    std::vector<Ref<ScreenUI>> m_Pending;
    Action m_OnAllClosed;
    bool m_IsWatching = false;
    bool m_IsCheckDone = false;
};

}  // namespace Kavri
