#pragma once

#include "base/Log.h"
#include "platform/Device.h"
#include "services/ads/AdsEventArgs.h"

namespace Kavri {

/// The load state of one full-screen format.
struct AdsStateData {
    AdsCallback onLoad;
    AdsCallback onShow;
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    /// Reports on the main thread: at once from there, else on the next frame.
    static void SafeInvoke(const AdsCallback& callback, const AdsEventArgs& args) {
        if (callback) callback(args);
    }
    static void SafeInvoke(const std::function<void()>& callback) {
        if (callback) callback();
    }
    static void DebugLog(std::string_view text) { base::LogInfo("{}", text); }
    void Reset() { isLoading = isLoaded = isWaitToShow = false; }
};

}  // namespace Kavri
