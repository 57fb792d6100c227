#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace _KavriModules {

/// Whether an advertising id is on the published tester list. The list is kept in the device store between runs, and
/// fetched at most once a run.
struct IdfaOnlineForCheatCode {
    static constexpr std::string_view LOCAL_IDFA_KEY = "cheatcode_idfa_list";

    static void CheckContainInOnlineIDFA(const std::string& idfa, std::function<void(bool)> onComplete);
    /// Every id of the form word-word-word-word-word in the text.
    static std::vector<std::string> GetAllIdfaFromCsv(const std::string& text);
    /// Fetches the published sheet; `onDone` gets its text, or the empty text.
    static void IEDownloadOnlineIDFA(std::function<void(const std::string&)> onDone);

    static bool& isFetchOnlineSheet();
    static std::optional<std::vector<std::string>>& cachedListIdfa();
};

}  // namespace _KavriModules
