/*
 * Filters events by the run-time switch and the list of names, then appends one JSON line for each
 * to the ad network's outbox file. A refused event is dropped, not kept for later.
 */
#include "services/analytics/AxonAnalyticModule.h"

#include "base/Log.h"
#include "core/framework/IDataExt.h"
#include "core/state/Game.h"
#include "services/analytics/LocalOutbox.h"

namespace Kavri {

void AxonAnalyticModule::PushEvent(const std::string& eventName, float, const AnalyticParams& param) {
    if (IsDisable || !IDataExt::Game().isHaveAxonTracking) return;
    if (std::ranges::find(m_ListEvent, eventName) == m_ListEvent.end()) return;
    base::Json texts = base::Json::Object();
    // Parameters go out as text: a string stays as it is, and another value is dumped, so the
    // number 3 becomes "3".
    for (const auto& [key, value] : param->AsObject())
        texts.Set(key, value.IsString() ? value.AsString() : value.Dump());
    base::LogInfo("{}: {}", eventName, texts.Dump());
    base::Json line = base::Json::Object();
    line.Set("event", eventName);
    line.Set("params", std::move(texts));
    engine::PerWorld<LocalOutbox>().adNetwork.Append(line.Dump());
}

}  // namespace Kavri
