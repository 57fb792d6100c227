#pragma once

#include <functional>

#include "base/DateTime.h"
#include "services/hub/ServiceEnums.h"

namespace Kavri {

/// The time as a server tells it. An answer is not advanced afterwards; while there is none, the device's clock serves.
class ITimeServer {
public:
    using Callback = std::function<void(bool isSuccess)>;

    virtual ~ITimeServer() = default;

    virtual void SetCheckType(TimeCheckType type) = 0;
    virtual void SetServerURL(std::string url) = 0;
    /// Requests on the next frame, and from then on every `delay` seconds of real time.
    virtual void RequestTimeAuto(float delay, Callback callback) = 0;
    /// Dropped, with no callback, while another request is under way.
    virtual void RequestTimeNow(Callback callback) = 0;

    virtual bool IsHaveTimeNow() const = 0;
    virtual base::DateTime GetTimeNowToLocal() const = 0;
    /// Universal time if the server has answered, and local time if not.
    virtual base::DateTime GetTimeNow() const = 0;
};

}  // namespace Kavri
