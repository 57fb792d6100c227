#include "services/support/SaveLog.h"

#include "engine/scene/World.h"

namespace Kavri {

std::vector<Logs>& SaveLog::listLogs() {
    return engine::PerWorld<std::vector<Logs>>();
}

std::string Masked(std::string_view secret) {
    constexpr size_t kShown = 2;
    if (secret.empty()) return "";
    return std::string(secret.substr(0, std::min(kShown, secret.size() / 4))) + "***";
}

}  // namespace Kavri
