#pragma once

#include <span>
#include <vector>

#include "services/remote/ABTestConfig.h"
#include "services/remote/IAnalyticABTestService.h"

namespace Kavri {

class IDataService;

/// Draws variants by weight and keeps them in the plain store, under the experiment's key.
class AnalyticABTestModule : public IAnalyticABTestService {
public:
    AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs);

    void SetUpTest(const ABTestConfig& config, bool isNewInstall, ActionLog actionLog) override;
    bool IsActive(std::string_view keyName) const override;
    bool HasValue(std::string_view key) const override;
    int GetValue(std::string_view key, int fallback) const override;
    void SetValue(std::string_view key, int value) override;
    const ABTestConfig* GetConfig(std::string_view keyName) const override;

    /// An index by weight; uniform when there are no weights or the draw falls past them all.
    static int GetRandomIndexByRatioList(std::span<const int> weights, int count);

private:
    IDataService& m_Data;
    /// The configuration's own list, looked up afresh each time.
    const std::vector<ABTestConfig>& m_Configs;
};

}  // namespace Kavri
