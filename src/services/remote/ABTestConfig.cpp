/*
 * Checks an experiment's record and derives from its names what the controller works with: the
 * date from the key, the version from a variant's name, and the handler names from the date.
 * Nothing derived is stored, so a changed name takes effect on the next call.
 */
#include "services/remote/ABTestConfig.h"

#include <fmt/format.h>

#include <numeric>
#include <set>

#include "engine/scene/World.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

// A missing mark and an unreadable number both give 0, which Validate then refuses as a date.
int NumberAfterLast(std::string_view text, char mark) {
    const size_t at = text.rfind(mark);
    if (at == text.npos) return 0;
    return ParseNumber<int>(text.substr(at + 1)).value_or(0);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string ABTestDate::FullVersion() const {
    return fmt::format("{}_v{}", config ? config->KeyName : std::string(), version);
}

std::vector<std::string> ABTestConfig::Findings(bool& isFaulty) const {
    std::vector<std::string> findings;
    auto fault = [&](std::string text) {
        isFaulty = true;
        findings.push_back("AB " + std::move(text));
    };
    isFaulty = false;
    if (IsBlank(KeyName)) fault("Key name is empty");
    std::set<std::string_view> seen;
    for (const std::string& name : ListEventsAB) {
        if (IsBlank(name)) {
            fault("event name is empty:" + KeyName);
        } else if (!seen.insert(name).second) {
            // Names are compared exactly, so two that differ in case are no duplicates.
            fault("Duplicate event name:" + KeyName);
        }
    }
    if (ListEventsAB.size() != ListRandomRatio.size())
        fault("Event array and ratio array are not same size:" + KeyName);
    // Stops at the shorter list, since the sizes may differ here.
    for (size_t i = 0; i < ListRandomRatio.size() && i < ListEventsAB.size(); ++i) {
        if (ListRandomRatio[i] == 0)
            findings.push_back("AB ratio = 0: " + KeyName + "," + ListEventsAB[i] + " (warning)");
    }
    // An empty ratio list sums to 0 as well and is faulty.
    if (std::accumulate(ListRandomRatio.begin(), ListRandomRatio.end(), 0) == 0) fault("Sum ratio = 0:" + KeyName);
    return findings;
}

void ABTestConfig::Validate() const {
    bool isFaulty = false;
    for (const std::string& finding : Findings(isFaulty)) {
        // Warnings are told apart by their ending alone, so it must match the text written in
        // Findings.
        if (!finding.ends_with("(warning)")) base::Require(false, "ListEventsAB", finding);
    }
    base::Require(Date() > 0, "KeyName", "must end in the start date, as AB_yyyymmdd");
}

int ABTestConfig::Date() const {
    return NumberAfterLast(KeyName, '_');
}

int ABTestConfig::VersionOf(size_t index) const {
    return index < ListEventsAB.size() ? NumberAfterLast(ListEventsAB[index], 'v') : 0;
}

ABTestDate ABTestConfig::GetAbTestDate(size_t index) const {
    return {.config = this, .date = Date(), .version = VersionOf(index)};
}

bool ABTestConfig::IsPlatform(std::string_view otherPlatform) const {
    // A blank on either side matches, so a caller without a platform gets a match for any
    // experiment.
    if (IsBlank(otherPlatform) || IsBlank(platform)) return true;
    return EqualsIgnoringCase(otherPlatform, platform);
}

bool ABTestConfig::CheckSemiOverride() const {
    // Without this, a draw of exactly 0 would pass at 0 percent.
    if (percentOverride <= 0) return false;
    return engine::Random().Range(0.0f, 100.0f) <= percentOverride;
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const {
    // A custom name replaces the standard one, such as ResultAb20260707. The apply family has no
    // custom name.
    if (prefix == UPDATE_PREFIX && !IsBlank(customUpdateAction)) return customUpdateAction;
    if (prefix == RESULT_PREFIX && !IsBlank(customResultAction)) return customResultAction;
    return fmt::format("{}{}", prefix, Date());
}

void ABTestConfig::SetDefaultRatioAndAB() {
    ListRandomRatio.assign(ListEventsAB.size(), 1);
    if (ListEventsAB.empty()) return;
    // The first variant keeps its name: after AB_20260622_v260 come AB_20260622_v261 and
    // AB_20260622_v262. Without a readable number the count starts from 0, so the second variant
    // ends in _v1.
    const size_t at = ListEventsAB[0].find("_v");
    const int first = at == std::string::npos ? 0 : ParseNumber<int>(ListEventsAB[0].substr(at + 2)).value_or(0);
    for (size_t k = 1; k < ListEventsAB.size(); ++k) {
        ListEventsAB[k] = fmt::format("{}_v{}", KeyName, first + static_cast<int>(k));
    }
}

}  // namespace Kavri
