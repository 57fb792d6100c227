/*
 * Answers bid requests without a server. Starting a request passes it to the current world's
 * bidder, which settles the outcome at once and posts the answer to the main thread. The posted
 * task shares ownership of the request, so a caller that drops it without Release still gets its
 * answer.
 */
#include "services/ads/LocalBidder.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri {

void LocalBidder::Request::Start(Answer onSuccess, Answer onFailure) {
    m_OnSuccess = std::move(onSuccess);
    m_OnFailure = std::move(onFailure);
    // shared_from_this needs the request to be held by a shared_ptr already, as BannerRequest and
    // VideoRequest make it.
    engine::PerWorld<LocalBidder>().Reply(shared_from_this());
}

void LocalBidder::Request::Release() {
    m_IsReleased = true;
    m_OnSuccess = m_OnFailure = nullptr;
}

void LocalBidder::Reply(const std::shared_ptr<Request>& request) {
    ++requestCount;
    const char* error = !IsInitialized()                              ? "not initialised"
                        : !platform::TheDevice().IsNetworkReachable() ? "no network"
                        : isFailing                                   ? "no fill"
                                                                      : nullptr;
    const std::string text =
        error ? std::string(error) : fmt::format("bid {} {}x{}", request->slot, request->width, request->height);
    platform::TheDevice().mainThread.Post([request, text, isBid = error == nullptr] {
        if (request->m_IsReleased) return;
        // Taken out before it runs, so that a request answers once.
        const Request::Answer answer = std::exchange(isBid ? request->m_OnSuccess : request->m_OnFailure, nullptr);
        // Cleared before the call, so a handler that starts the same request again keeps its new
        // handlers.
        request->m_OnSuccess = request->m_OnFailure = nullptr;
        if (answer) answer(text);
    });
}

}  // namespace Kavri
