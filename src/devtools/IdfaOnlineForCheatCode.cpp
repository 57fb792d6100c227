/*
 * Answers whether an id is on the tester list, from the stored copy first and from the published
 * sheet when that copy has no match. A check fills the cache from the device store, looks there,
 * and starts a download only while the fetch flag is unset. The response sets that flag, and the
 * ids found in it replace both the cache and the stored JSON array, so a later run can find them
 * without the network.
 */
#include "devtools/IdfaOnlineForCheatCode.h"

#include <regex>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/support/SaveLog.h"
#include "services/time/Endpoints.h"

namespace _KavriModules {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

void LoadCached() {
    auto& cached = IdfaOnlineForCheatCode::cachedListIdfa();
    if (cached) return;
    platform::KeyValueStore& store = platform::TheDevice().store;
    if (!store.HasKey(IdfaOnlineForCheatCode::LOCAL_IDFA_KEY)) return;
    try {
        // Parsing goes into a local list first, so an error halfway through leaves the cache unset
        // instead of half filled.
        std::vector<std::string> ids;
        for (const base::Json& id :
             base::Json::Parse(store.GetString(IdfaOnlineForCheatCode::LOCAL_IDFA_KEY, "")).AsArray()) {
            ids.push_back(id.AsString());
        }
        cached = std::move(ids);
    } catch (const base::JsonError& error) {
        base::LogWarning("Stored tester list unusable: {}", error.what());
    }
}

}  // namespace

bool& IdfaOnlineForCheatCode::isFetchOnlineSheet() {
    return engine::PerWorld<std::pair<bool, int>>().first;
}

std::optional<std::vector<std::string>>& IdfaOnlineForCheatCode::cachedListIdfa() {
    return engine::PerWorld<std::optional<std::vector<std::string>>>();
}

std::vector<std::string> IdfaOnlineForCheatCode::GetAllIdfaFromCsv(const std::string& text) {
    // Five runs of letters, digits or underscores joined by four hyphens. A comma or a quote ends
    // a run, so "x,1a-2b-3c-4d-5e,y" gives 1a-2b-3c-4d-5e, while 2-3-4 has too few parts to match.
    static const std::regex kId(R"(\w+\-\w+\-\w+\-\w+\-\w+)");
    std::vector<std::string> ids;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kId); match != std::sregex_iterator(); ++match) {
        ids.push_back(match->str());
        base::LogInfo("Tester id: {}", Kavri::Masked(ids.back()));
    }
    return ids;
}

void IdfaOnlineForCheatCode::IEDownloadOnlineIDFA(std::function<void(const std::string&)> onDone) {
    platform::TheDevice().http.Send({.url = Kavri::Endpoints::Get().testerSheet},
                                    [onDone = std::move(onDone)](const platform::HttpResponse& response) {
                                        if (!response.Ok())
                                            base::LogError("Fail to get Google Sheet IDFA: {}", response.error);
                                        onDone(response.Ok() ? response.body : "");
                                    });
}

void IdfaOnlineForCheatCode::CheckContainInOnlineIDFA(const std::string& idfa, std::function<void(bool)> onComplete) {
    LoadCached();
    auto& cached = cachedListIdfa();
    // Only a hit is final here: after a miss the sheet is still asked, since the stored list may
    // be older.
    if (cached && Contains(*cached, idfa)) return onComplete(true);
    if (isFetchOnlineSheet()) {
        if (cached) onComplete(false);
        return;
    }
    IEDownloadOnlineIDFA([idfa, onComplete = std::move(onComplete)](const std::string& text) {
        const std::vector<std::string> ids = GetAllIdfaFromCsv(text);
        isFetchOnlineSheet() = true;
        if (ids.empty()) return;
        cachedListIdfa() = ids;
        base::Json stored = base::Json::Array();
        for (const std::string& id : ids) stored.Push(id);
        platform::TheDevice().store.SetString(LOCAL_IDFA_KEY, stored.Dump());
        onComplete(Contains(ids, idfa));
    });
}

}  // namespace _KavriModules
