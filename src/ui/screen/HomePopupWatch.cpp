/*
 * Calls back once when the home check is reported done and no watched popup is still pending. Show
 * and hide signals keep the pending list current, and each hide, Sync or NotifyCheckDone tries to
 * finish. A finished watch ignores further calls until Start.
 */
#include "ui/screen/HomePopupWatch.h"

#include <algorithm>

namespace Kavri {

void HomePopupWatch::Start(const std::vector<Ref<ScreenUI>>& popups, Action onAllClosed) {
    Stop();
    m_IsWatching = true;
    m_IsCheckDone = false;
    m_OnAllClosed = std::move(onAllClosed);
    for (const Ref<ScreenUI>& popup : popups) Track(popup);
}

void HomePopupWatch::Track(Ref<ScreenUI> popup) {
    if (!popup) return;
    // A second subscription would be redundant, so a popup is tracked once however often it is
    // named.
    if (std::ranges::any_of(m_Tracked, [&](const Watched& watched) { return watched.popup == popup; })) return;
    Watched watched{popup};
    watched.showDone = popup->onShowDone.Subscribe(m_Owner, [this, popup] {
        if (m_IsWatching && std::ranges::find(m_Pending, popup) == m_Pending.end()) m_Pending.push_back(popup);
    });
    watched.hideDone = popup->onHideDone.Subscribe(m_Owner, [this, popup] {
        if (!m_IsWatching) return;
        std::erase(m_Pending, popup);
        TryFinish();
    });
    m_Tracked.push_back(watched);
}

void HomePopupWatch::Expect(Ref<ScreenUI> popup) {
    if (!m_IsWatching || !popup) return;
    Track(popup);
    if (std::ranges::find(m_Pending, popup) == m_Pending.end()) m_Pending.push_back(popup);
}

void HomePopupWatch::Sync(Ref<ScreenUI> popup) {
    if (!m_IsWatching || !popup) return;
    Track(popup);
    // Erasing before adding keeps a showing popup in the list exactly once.
    std::erase(m_Pending, popup);
    if (popup->IsShow()) m_Pending.push_back(popup);
    TryFinish();
}

bool HomePopupWatch::NotifyCheckDone() {
    if (!m_IsWatching) return false;
    m_IsCheckDone = true;
    TryFinish();
    return true;
}

void HomePopupWatch::TryFinish() {
    // Popups may all close before the check is done; the watch then waits for NotifyCheckDone.
    if (!m_IsWatching || !m_IsCheckDone) return;
    // Destroyed popups are dropped here as well, since they would otherwise block the finish.
    std::erase_if(m_Pending, [](const Ref<ScreenUI>& popup) { return !popup || popup->IsHide(); });
    if (!m_Pending.empty()) return;
    // Stop clears the callback, so it is moved out first. Running it after Stop lets it call Start
    // for a new watch.
    Action finish = std::move(m_OnAllClosed);
    Stop();
    if (finish) finish();
}

void HomePopupWatch::Stop() {
    for (const Watched& watched : m_Tracked) {
        if (!watched.popup) continue;
        watched.popup->onShowDone.Cancel(watched.showDone);
        watched.popup->onHideDone.Cancel(watched.hideDone);
    }
    m_Tracked.clear();
    m_Pending.clear();
    m_OnAllClosed = {};
    m_IsWatching = false;
    m_IsCheckDone = false;
}

}  // namespace Kavri
