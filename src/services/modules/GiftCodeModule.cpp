/*
 * Sends a gift code to the game network and passes the granted rewards on as JSON text. UrlFor
 * checks the code and builds the address, Body supplies the ids, and NetworkBase does the sending.
 * On every path a given onDone gets one answer, which is the empty text when the code is refused
 * or the request fails.
 */
#include "services/modules/GiftCodeModule.h"

#include "base/Log.h"
#include "core/framework/Pool.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/hub/ServiceData.h"
#include "services/modules/NetworkBase.h"
#include "services/store/ParseNumber.h"
#include "services/time/Endpoints.h"

namespace _KavriModules {

const base::Json& GiftCodeModule::Body() {
    std::optional<base::Json>& body = engine::PerWorld<std::optional<base::Json>>();
    if (!body) {
        const platform::DeviceInfo& info = platform::TheDevice().info;
        const auto& pseudoId = Kavri::Pool::Get<Kavri::ServiceData>().firebasePseudoId;
        body = base::Json(base::Json::Object());
        // An unknown pseudo id is sent as JSON null, not as the empty text.
        body->Set("userId", pseudoId ? base::Json(*pseudoId) : base::Json());
        body->Set("deviceId", info.id);
        body->Set("gameId", info.packageId);
    }
    return *body;
}

std::optional<std::string> GiftCodeModule::UrlFor(std::string_view giftCode) {
    const std::string_view code = Kavri::Trimmed(giftCode);
    // Percent-encoding leaves dots as they are, and a path segment of "." or ".." would be
    // resolved away.
    if (code.empty() || code == "." || code == "..") return std::nullopt;
    const std::string& host = Kavri::Endpoints::Get().gameNetwork;
    return host + "/api/gift-codes/" + platform::UrlEncode(code) + "/use";
}

void GiftCodeModule::UseGiftCode(const std::string& giftCode, std::function<void(const std::string&)> onDone) {
    const std::optional<std::string> url = UrlFor(giftCode);
    if (!url) {
        base::LogWarning("Gift code refused");
        if (onDone) onDone("");
        return;
    }
    // The trimmed code is also passed as the secret, so that NetworkBase masks it in the logged
    // address.
    NetworkBase::Put(
        *url, Body(), {},
        [onDone = std::move(onDone)](const std::string& data) {
            if (Kavri::Trimmed(data).empty()) {
                if (onDone) onDone(data);
                return;
            }
            // Stays empty if the parse throws, so onDone is still called. The data
            // {"rewards":{"isNoAds":true}} gives {"isNoAds":true}.
            std::string rewards;
            try {
                rewards = base::Json::Parse(data)["rewards"].Dump();
            } catch (const base::JsonError& error) {
                base::LogError("Gift code answer: {}", error.what());
            }
            if (onDone) onDone(rewards);
        },
        std::string(Kavri::Trimmed(giftCode)));
}

}  // namespace _KavriModules
