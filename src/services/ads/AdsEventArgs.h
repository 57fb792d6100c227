/*
 * Carries the outcome of an ad request to its callback as a text and two flags, with shared
 * constants for the usual outcomes.
 */
#pragma once

#include <functional>
#include <string>

namespace Kavri {

/// How an ad request ended. Only success without the skip mark earns a reward.
struct AdsEventArgs {
    std::string message;
    bool isSuccess = false;
    // A value left at its defaults reads as failed and skipped, so it earns nothing.
    bool isSkip = true;

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;
};

inline const AdsEventArgs AdsEventArgs::FAIL{"fail", false, true};
inline const AdsEventArgs AdsEventArgs::FAIL_NO_ID{"no ad unit", false, true};
inline const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{"not loaded", false, true};
// DONE keeps the skip mark, so a finished load or a closed interstitial is not taken for a watched
// rewarded ad.
inline const AdsEventArgs AdsEventArgs::DONE{"done", true, true};
inline const AdsEventArgs AdsEventArgs::DONE_SKIP{"done, skipped", true, true};
inline const AdsEventArgs AdsEventArgs::DONE_NO_SKIP{"done, watched", true, false};

using AdsCallback = std::function<void(const AdsEventArgs&)>;

}  // namespace Kavri
