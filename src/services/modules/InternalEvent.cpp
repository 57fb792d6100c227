/*
 * Posts game events to the event collection as JSON. Push first asks the analytics module for the
 * session id, and only when that arrives does EventBody build the body, so its time and user id
 * are those of that moment and not of the call to Push.
 */
#include "services/modules/InternalEvent.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/modules/NetworkBase.h"
#include "services/time/Endpoints.h"

namespace Kavri {

base::Json InternalEvent::EventBody(const std::string& eventName, const base::Json& eventParams, int64_t sessionId) {
    base::Json parameters = base::Json::Array();
    // Turns the object into a list of pairs: {"level":3} becomes [{"key":"level","value":3}].
    // Null, or anything else that is not an object, gives an empty list.
    if (eventParams.IsObject()) {
        for (const auto& [key, value] : eventParams.AsObject()) {
            base::Json parameter = base::Json::Object();
            parameter.Set("key", key);
            parameter.Set("value", value);
            parameters.Push(std::move(parameter));
        }
    }
    const platform::DeviceInfo& info = platform::TheDevice().info;
    base::Json body = base::Json::Object();
    body.Set("eventName", eventName);
    body.Set("eventParameters", std::move(parameters));
    body.Set("sessionId", std::to_string(sessionId));
    body.Set("appId", info.packageId);
    // Milliseconds, but only to the whole second: 1700000000 becomes 1700000000000.
    body.Set("timestamp", engine::Time::UtcNow().ToUnixSeconds() * 1000);
    body.Set("userId", Pool::Get<ServiceData>().firebasePseudoId.value_or(""));
    body.Set("appVersion", info.appVersion);
    return body;
}

void InternalEvent::Push(const std::string& eventName, const base::Json& eventParams) {
    const auto services = Controllers::Get<ServicesController>();
    // Without the controller or its analytics module the event is dropped, with no log line and no
    // later try.
    if (!services || !services->FirebaseAnalyticModule()) return;
    // Each push has a body of its own, so that two quick ones each send their own event.
    services->FirebaseAnalyticModule()->RequestSessionId([eventName, eventParams](int64_t sessionId) {
        _KavriModules::NetworkBase::Post(Endpoints::Get().eventCollection, EventBody(eventName, eventParams, sessionId),
                                         {}, {});
    });
}

}  // namespace Kavri
