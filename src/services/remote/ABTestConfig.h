#pragma once

#include <string>
#include <vector>

#include "base/Record.h"
#include "services/remote/ABTestDate.h"

namespace Kavri {

/// One experiment, named "AB_" and the date it starts on. Its variants are named so too, with "_v" and a number.
struct ABTestConfig {
    static constexpr std::string_view UPDATE_PREFIX = "UpdateAb";
    static constexpr std::string_view APPLY_PREFIX = "ApplyAb";
    static constexpr std::string_view RESULT_PREFIX = "ResultAb";

    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    /// A variant's place in this list is its index.
    std::vector<std::string> ListEventsAB;
    std::vector<int> ListRandomRatio;
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;
    /// Empty for every platform.
    std::string platform;
    std::string customResultAction;
    std::string customUpdateAction;
    bool isSemiOverride = false;
    /// In percent.
    float percentOverride = 0;
    FIELDS(KeyName, IsActive, IsOnlyNewInstall, IsOverride, ListEventsAB, ListRandomRatio, DefaultValue, IsForceValue,
           ForceValue, platform, customResultAction, customUpdateAction, isSemiOverride, percentOverride)

    /// What makes a record faulty, each as "AB " and the finding; warnings end in "(warning)".
    std::vector<std::string> Findings(bool& isFaulty) const;
    /// Refuses a faulty record when the configuration is read.
    void Validate() const;

    /// The number after the last "_" of the key: 20260707 for AB_20260707. 0 if there is none.
    int Date() const;
    /// The number after the last "v" of the variant's name. 0 if there is none.
    int VersionOf(size_t index) const;
    ABTestDate GetAbTestDate(size_t index) const;

    bool IsPlatform(std::string_view otherPlatform) const;
    /// Draws whether this player takes part in the override.
    bool CheckSemiOverride() const;
    /// The name of this experiment's handler of that family.
    std::string GetAbTestAction(std::string_view prefix) const;
    std::string GetUpdateAbTestAction() const { return GetAbTestAction(UPDATE_PREFIX); }
    std::string GetResultAbTestAction() const { return GetAbTestAction(RESULT_PREFIX); }
    std::string GetLastAbName() const { return ListEventsAB.empty() ? std::string() : ListEventsAB.back(); }
    /// An authoring aid: equal weights, and variants numbered on from the first.
    void SetDefaultRatioAndAB();
};

}  // namespace Kavri
