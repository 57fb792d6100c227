/*
 * Looks up analytics events in a table and refills that table from two downloaded sheets. The
 * numbered lists come from the event names themselves: GetListValueEvent cuts out the text after a
 * prefix and keeps it if it parses as a number, and most of the other list getters only choose the
 * prefix. LoadData fetches the sheets one after the other and hands both to ApplyRows, where a
 * later row for the same event replaces the earlier settings.
 */
#include "services/analytics/AdjustAnalyticEventConfig.h"

#include "base/Log.h"
#include "platform/Device.h"
#include "services/store/ParseNumber.h"
#include "services/tools/EditorAssetHelper.h"

namespace Kavri {

std::map<std::string, std::string, std::less<>> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string, std::less<>> tokens;
    for (const Param& row : listData) {
        // Should a name occur twice, the later token stands, whereas GetEventParam returns the
        // first row.
        if (!row.gameEvent.empty() && !row.param.adjustEventId.empty()) tokens[row.gameEvent] = row.param.adjustEventId;
    }
    return tokens;
}

// Null when no row has the name. The pointer leads into listData, so it must not be kept across a
// LoadData or ApplyRows, which can empty or regrow the table.
const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(std::string_view eventName) const {
    for (const Param& row : listData) {
        if (row.gameEvent == eventName) return &row;
    }
    return nullptr;
}

// The prefix may stand anywhere in the name, which is why `ignore` exists. With the prefix
// "level_" and the end "_done", "level_12_done" leaves "12" and yields 12. If `end` does not
// occur, the rest of the name is taken. The numbers keep the order of the rows, duplicates
// included.
std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(std::string_view prefix, std::string_view end,
                                                              std::string_view ignore) const {
    std::vector<int> numbers;
    for (const Param& row : listData) {
        const std::string_view name = row.gameEvent;
        if (!ignore.empty() && name.find(ignore) != name.npos) continue;
        const size_t at = name.find(prefix);
        if (at == name.npos) continue;
        std::string_view middle = name.substr(at + prefix.size());
        if (!end.empty()) middle = middle.substr(0, middle.find(end));
        if (const auto number = ParseNumber<int>(middle)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> AdjustAnalyticEventConfig::GetListPlayLevel() const {
    // This prefix also matches "play_level_first_time_3", but what remains there is
    // "first_time_3", which is no number.
    return GetListValueEvent("play_level_", "", "");
}

std::vector<int> AdjustAnalyticEventConfig::GetListPlayLevelFirstTime() const {
    return GetListValueEvent("play_level_first_time_", "", "");
}

std::vector<int> AdjustAnalyticEventConfig::GetListInter() const {
    // "inter_" also occurs within "rev_inter_5", so without the ignored text the revenue
    // milestones would be listed as interstitial counts.
    return GetListValueEvent("inter_", "", "rev_inter");
}

std::vector<int> AdjustAnalyticEventConfig::GetListLevelComplete() const {
    return GetListValueEvent("complete_level_first_time_", "", "");
}

std::map<RevAdType, std::vector<int>> AdjustAnalyticEventConfig::GetListMilestone() const {
    const std::pair<RevAdType, std::string_view> kinds[] = {{RevAdType::INTER, "rev_inter_"},
                                                            {RevAdType::BANNER, "rev_banner_"},
                                                            {RevAdType::REWARD, "rev_reward_"},
                                                            {RevAdType::INTER_N_REWARD, "rev_inter_n_reward_"}};
    std::map<RevAdType, std::vector<int>> lists;
    for (const auto& [kind, prefix] : kinds) {
        // Each kind gets an entry, even an empty one. "rev_inter_" also matches the names of the
        // combined kind, but leaves "n_reward_" before their number.
        lists[kind] = GetListValueEvent(prefix, "", "");
        base::LogWarning("{}:{}", base::EnumName(kind), fmt::join(lists[kind], ","));
    }
    return lists;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> milestones;
    for (const Param& row : listData) {
        const std::string_view name = row.gameEvent;
        constexpr std::string_view kPrefix = "rev_all_ad_";
        const size_t at = name.find(kPrefix);
        if (at == name.npos) continue;
        std::string_view middle = name.substr(at + kPrefix.size());
        const size_t end = middle.find("_cent");
        if (end == middle.npos) continue;
        if (const auto cents = ParseNumber<int>(middle.substr(0, end))) {
            // The name gives cents and the step is in dollars: "rev_all_ad_50_cent" becomes a step
            // of 0.5. The whole event name goes along, as it is what the milestone reports under.
            milestones.emplace_back(row.gameEvent, static_cast<float>(*cents) / 100.0f);
            base::LogInfo("{}:{}", row.gameEvent, milestones.back().step);
        }
    }
    return milestones;
}

// onDone is called without a test, so it must not be empty. A failed response is logged, and its
// body still goes through the parser.
void AdjustAnalyticEventConfig::DownloadCsvFromAuthUrl(const std::string& sheetUrl,
                                                       std::function<void(const Rows&)> onDone) {
    platform::TheDevice().http.Send(_KavriModules::EditorAssetHelper::GetWebRequestCsvFromAuthUrl(sheetUrl),
                                    [sheetUrl, onDone = std::move(onDone)](const platform::HttpResponse& response) {
                                        if (!response.Ok()) {
                                            base::LogError("Download Error");
                                            base::LogInfo("Downloading: {}", sheetUrl);
                                        }
                                        base::LogInfo("Data downloaded:\n{} bytes", response.body.size());
                                        Rows rows;
                                        try {
                                            // The parsed table is named in the loop's head so that
                                            // it outlives the loop; the rows are references into
                                            // it.
                                            for (const base::Json table = base::Json::Parse(response.body);
                                                 const base::Json& row : table.AsArray()) {
                                                auto& cells = rows.emplace_back();
                                                for (const base::Json& cell : row.AsArray()) {
                                                    cells.push_back(cell.IsString() ? cell.AsString() : cell.Dump());
                                                }
                                            }
                                        } catch (const base::JsonError&) {
                                            // Drops the rows read before the error, so that a
                                            // broken sheet counts as empty instead of being
                                            // applied in part.
                                            rows.clear();
                                        }
                                        onDone(rows);
                                    });
}

// The table is empty from the call until both sheets have arrived, and this object must live until
// then, as the callbacks hold a plain pointer to it.
void AdjustAnalyticEventConfig::LoadData(std::function<void()> onDone) {
    listData.clear();
    DownloadCsvFromAuthUrl(configUrl.defaultEventUrl, [this, onDone = std::move(onDone)](const Rows& defaults) {
        // Asked for only after the first sheet is in, which fixes the order in which they are
        // applied. The default rows are copied into the callback because the reference ends with
        // this call.
        DownloadCsvFromAuthUrl(configUrl.marketingEventUrl, [this, defaults, onDone](const Rows& marketing) {
            ApplyRows(defaults, true);
            ApplyRows(marketing, false);
            if (onDone) onDone();
        });
    });
}

// The first row holds the titles and the first column the event names, so the other columns may
// come in any order. A missing column or a short row reads as empty text, which means no token or
// a false flag.
void AdjustAnalyticEventConfig::ApplyRows(const Rows& rows, bool isDefaultSheet) {
    if (rows.empty()) return;
    auto column = [&](std::string_view title) -> std::optional<size_t> {
        for (size_t i = 0; i < rows[0].size(); ++i) {
            if (Trimmed(rows[0][i]) == title) return i;
        }
        return std::nullopt;
    };
    const auto token = column("Adjust");
    const auto firebase = column("Firebase");
    const auto revenue = column("Adjust in app revenue");
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        auto cell = [&row](std::optional<size_t> at) {
            return at && *at < row.size() ? std::string(Trimmed(row[*at])) : std::string();
        };
        if (row.empty()) continue;
        const std::string name(Trimmed(row[0]));
        if (name.empty()) continue;
        // An event already in the table keeps its place but has all its settings replaced, so a
        // marketing row with an empty token also clears the default one.
        auto found = std::ranges::find(listData, name, &Param::gameEvent);
        if (found == listData.end()) found = listData.insert(listData.end(), Param{.gameEvent = name});
        found->param = {.adjustEventId = cell(token),
                        .isPushEventFirebase = isDefaultSheet || cell(firebase) == "TRUE",
                        .isAdjustRev = cell(revenue) == "TRUE",
                        .isUnique = name.find("unique") != std::string::npos};
    }
}

}  // namespace Kavri
