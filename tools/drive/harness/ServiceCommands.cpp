// The commands that reach the outside services' stand-ins: the analytics that were pushed, and what ads do.
#include "engine/scene/World.h"
#include "harness/Harness.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/hub/ServicesController.h"

namespace drive {
namespace {

using namespace Kavri;

void Ads(Arguments& arguments, Json& answer) {
    const std::string mode = arguments.Word("show, reward, skip or fail");
    // The word must match a name exactly, case included: "skip" picks AdsMode::Skip, while "Skip"
    // matches no row and ends in the throw below, leaving the mode as it was.
    static const std::pair<std::string_view, AdsMode> kModes[] = {
        {"show", AdsMode::Show}, {"reward", AdsMode::Reward}, {"skip", AdsMode::Skip}, {"fail", AdsMode::Fail}};
    for (const auto& [name, value] : kModes) {
        if (name != mode) continue;
        PerWorld<LocalAdNetwork>().mode = value;
        answer.Set("mode", mode);
        return;
    }
    throw CommandError(fmt::format("no ads mode \"{}\"; there are show, reward, skip and fail", mode));
}

/// A deferred deep link, as the attribution service hands one over at any moment of play.
void Link(Arguments& arguments, Json& answer) {
    const std::string url = arguments.Rest("a link");
    const Ref<ServicesController> services = Controllers::Get<ServicesController>();
    // The controller is tested first because its module is asked for through it; with either one
    // absent the command fails here, before the link is delivered.
    if (!services || !services->AdjustAnalytic()) throw CommandError("the attribution service is not running yet");
    services->AdjustAnalytic()->OnDeferredDeeplinkReceived(url);
    answer.Set("link", url);
}

const Extension kServiceCommands([](Harness& harness) {
    harness.AddCommand("ads", Ads);
    harness.AddCommand("link", Link);
    // Held by shared pointer because the subscriber that fills the list and the command that
    // empties it both outlive this call.
    const auto pushed = std::make_shared<Json::Array>();
    ServicesController::Pushes().Subscribe(harness, [pushed](std::string_view name, const Json& params) {
        Json event = Json::Object();
        event.Set("name", name);
        event.Set("params", params);
        pushed->push_back(std::move(event));
    });
    // Taking the list leaves an empty one behind, so an event is reported once: after two pushes
    // the first answer holds both, in order, and the next an empty array.
    harness.AddCommand("events",
                       [pushed](Arguments&, Json& answer) { answer.Set("analytics", std::exchange(*pushed, {})); });
});

}  // namespace
}  // namespace drive
