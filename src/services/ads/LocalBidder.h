#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Kavri {

/// Stands in for the header-bidding service, which prices a slot before the mediation service loads it. It needs no
/// network but the device's word that there is one, and answers each request once, on a later frame: with a bid, or
/// with an error when it is told to fail, when there is no network, or when it was never given an application id.
class LocalBidder {
public:
    /// One ask for a bid on a slot; a banner's is 320 by 50, a video's 320 by 480.
    class Request : public std::enable_shared_from_this<Request> {
    public:
        using Answer = std::function<void(const std::string& text)>;

        Request(std::string slot, int width, int height) : slot(std::move(slot)), width(width), height(height) {}

        /// The answer comes once, to one of the two, unless the request is released first.
        void Start(Answer onSuccess, Answer onFailure);
        /// Lets the request go: its answer, if still to come, is dropped.
        void Release();

        const std::string slot;
        const int width;
        const int height;

    private:
        friend class LocalBidder;

        Answer m_OnSuccess;
        Answer m_OnFailure;
        bool m_IsReleased = false;
    };

    void Initialize(std::string appId) { m_AppId = std::move(appId); }
    bool IsInitialized() const { return !m_AppId.empty(); }

    static std::shared_ptr<Request> BannerRequest(std::string slot) {
        return std::make_shared<Request>(std::move(slot), 320, 50);
    }
    static std::shared_ptr<Request> VideoRequest(std::string slot) {
        return std::make_shared<Request>(std::move(slot), 320, 480);
    }

    /// When set, every bid fails.
    bool isFailing = false;
    int requestCount = 0;

private:
    void Reply(const std::shared_ptr<Request>& request);

    std::string m_AppId;
};

}  // namespace Kavri
