/*
 * Keeps the captured log lines per engine world and masks secrets for display.
 */
#include "services/support/SaveLog.h"

#include "engine/scene/World.h"

namespace Kavri {

std::vector<Logs>& SaveLog::listLogs() {
    return engine::PerWorld<std::vector<Logs>>();
}

void SaveLog::AddLog(Logs record) {
    std::vector<Logs>& lines = listLogs();
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 4);
    lines.push_back(std::move(record));
}

// Shows a quarter of the secret, two characters at most: "abcdefgh" gives "ab***", "abcd" "a***",
// "abc" "***".
std::string Masked(std::string_view secret) {
    constexpr size_t kShown = 2;
    if (secret.empty()) return "";
    return std::string(secret.substr(0, std::min(kShown, secret.size() / 4))) + "***";
}

}  // namespace Kavri
