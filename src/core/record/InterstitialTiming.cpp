/*
 * Converts GameRemoteConfig to and from JSON text through the field list it declares.
 */
#include "core/record/InterstitialTiming.h"

namespace Kavri {

GameRemoteConfig GameRemoteConfig::FromJson(std::string_view text) {
    return base::FromJson<GameRemoteConfig>(base::Json::Parse(text));
}

std::string GameRemoteConfig::ToJson() const {
    return base::ToJson(*this).Dump(true);
}

}  // namespace Kavri
