/*
 * Assigns each player a variant once and answers later questions from the store. SetUpTest checks
 * the record, draws and saves; GetValue reads the number back through the configuration, which can
 * override it or bring it into range.
 */
#include "services/remote/AnalyticABTestModule.h"

#include <numeric>

#include "base/Log.h"
#include "core/persistence/IDataService.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri {

AnalyticABTestModule::AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs)
    : m_Data(data), m_Configs(configs) {}

// Walks the running sum until it reaches the drawn number. With weights {1, 3} and a draw of 2.5,
// the sum 1 is too small and 4 is enough, so the index is 1.
int AnalyticABTestModule::GetRandomIndexByRatioList(std::span<const int> weights, int count) {
    engine::RandomSource& random = engine::Random();
    if (weights.empty()) return random.Range(0, count);
    const float total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
    const float drawn = random.Range(0.0f, total);
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Without this, a draw of exactly 0 would pick a leading entry of weight 0.
        if (weights[i] <= 0) continue;
        sum += static_cast<float>(weights[i]);
        if (drawn <= sum) return static_cast<int>(i);
    }
    return random.Range(0, count);
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall, ActionLog actionLog) {
    bool isFaulty = false;
    for (const std::string& finding : config.Findings(isFaulty)) base::LogError("{}", finding);
    if (isFaulty) {
        // A build error: the shipped configuration refuses such a record before it gets here.
        if (!platform::TheDevice().options.authoring) std::abort();
        return;
    }
    const int count = static_cast<int>(config.ListEventsAB.size());
    if (!config.IsActive || count == 0) return;
    if (config.IsOnlyNewInstall && !isNewInstall) return;
    // A stored variant is final, so a player keeps it across launches.
    if (m_Data.HasKey(config.KeyName)) return;

    const int index = GetRandomIndexByRatioList(config.ListRandomRatio, count);
    // The remainder covers a weight list longer than the event list: index 4 with three events
    // becomes 1.
    const int variant = config.IsForceValue ? config.ForceValue : index % count;
    m_Data.SetInt(config.KeyName, variant);
    m_Data.SetInt("Ver" + config.KeyName, 1);
    // A forced value may lie outside the list; it is stored all the same, but has no event to log.
    if (actionLog && variant >= 0 && variant < count) actionLog(config.ListEventsAB[variant]);
    base::LogInfo("AB Test: {}", config.KeyName);
    base::LogInfo("AB Value: {}", variant);
}

bool AnalyticABTestModule::IsActive(std::string_view keyName) const {
    const ABTestConfig* config = GetConfig(keyName);
    return config && config->IsActive;
}

bool AnalyticABTestModule::HasValue(std::string_view key) const {
    return m_Data.HasKey(key);
}

int AnalyticABTestModule::GetValue(std::string_view key, int fallback) const {
    const ABTestConfig* config = GetConfig(key);
    if (!config) return m_Data.GetInt(key, fallback);
    if (config->IsForceValue) return config->ForceValue;
    const int stored = m_Data.GetInt(key, config->DefaultValue);
    const int count = static_cast<int>(config->ListEventsAB.size());
    // Returned as stored, which also avoids a remainder by zero.
    if (stored < 0 || count == 0) return stored;
    return stored % count;
}

void AnalyticABTestModule::SetValue(std::string_view key, int value) {
    m_Data.SetInt(key, value);
}

// The pointer leads into the configuration's list and is valid only while that list is unchanged.
const ABTestConfig* AnalyticABTestModule::GetConfig(std::string_view keyName) const {
    const auto found = std::ranges::find(m_Configs, keyName, &ABTestConfig::KeyName);
    return found == m_Configs.end() ? nullptr : &*found;
}

}  // namespace Kavri
