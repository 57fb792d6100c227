#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kavri {

struct ABTestConfig;

/// Which variant of each experiment this install belongs to.
class IAnalyticABTestService {
public:
    using ActionLog = std::function<void(const std::string& variantName)>;

    virtual ~IAnalyticABTestService() = default;

    /// Checks the record, and draws the install's variant once. `actionLog` hears of a draw.
    virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall, ActionLog actionLog) = 0;
    virtual bool IsActive(std::string_view keyName) const = 0;
    virtual bool HasValue(std::string_view key) const = 0;
    /// For an experiment, its variant index; for any other key, the stored number.
    virtual int GetValue(std::string_view key, int fallback) const = 0;
    virtual void SetValue(std::string_view key, int value) = 0;
    virtual const ABTestConfig* GetConfig(std::string_view keyName) const = 0;
};

}  // namespace Kavri
