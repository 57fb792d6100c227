/*
 * Picks one experiment at start and turns the player's stored variant into calls on the handler
 * table, which write the switches of Game. ApplyAbTest is the common path for the start, the
 * reapply event and both panel dropdowns; the dropdowns run it on a fresh Game. Within it the
 * order matters: the override draw is stored before the override date is worked out, result
 * handlers run before the update handler, and listeners are told last. The remote list takes a
 * separate path that runs apply handlers on the Game as it stands.
 */
#include "services/remote/ABTestController.h"

#include <regex>

#include "core/framework/CheatPanel.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/RemoteValue.h"
#include "platform/Device.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ABTestConfig.h"
#include "services/remote/IAnalyticABTestService.h"
#include "services/remote/ServicesConfig.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

constexpr std::string_view kForceSetKey = "ForceSetAB";
constexpr std::string_view kNoForceSet = "No Force Set";
constexpr std::string_view kOverridePrefix = "Override.";

/// A date whose experiment's results reach back over older ones, unless its exemption holds for the current variant.
struct OverrideDate {
    int date;
    // Empty when nobody is exempt. IsExempt tests for that first, because calling an empty
    // std::function throws.
    std::function<bool(int currentDate, int currentVersion)> exemption;
};

const std::vector<OverrideDate>& OverrideTable() {
    // Built once and never changed, so the pointers FindOverride returns stay valid.
    static const std::vector<OverrideDate> table{
        {20260226, {}},
        {20260303, {}},
        {20260310, [](int date, int) { return date == 20260306; }},
        {20260315, {}},
        {20260317, {}},
        {20260320, {}},
        {20260328, {}},
        {20260329, {}},
        {20260401, {}},
        {20260430, {}},
        {20260503, {}},
        {20260510, {}},
        {20260518, {}},
        {20260520, {}},
        {20260525, {}},
        {20260601, [](int date, int version) { return version == 262 && date == 20260525; }},
        {20260606, {}},
        {20260617, [](int date, int) { return date >= 20260602 && date <= 20260616; }},
        {20260630, [](int, int version) { return version == 322 || version == 344 || version == 323; }},
        // 20260700 as authored, not 20260630.
        {20260701, [](int date, int) { return date >= 20260608 && date <= 20260700; }},
    };
    return table;
}

// Null for a date outside the table. Callers dereference the result unchecked, so they must pass a
// date taken from overrideDates, which is filled from this same table.
const OverrideDate* FindOverride(int date) {
    for (const OverrideDate& entry : OverrideTable()) {
        if (entry.date == date) return &entry;
    }
    return nullptr;
}

bool IsExempt(const OverrideDate& entry, const ABTestDate& current) {
    return entry.exemption && entry.exemption(current.date, current.version);
}

/// The third "_"-separated part without its first letter, as a number: 263 for "AB_20260622_v263".
std::optional<int> VariantNumber(std::string_view name) {
    size_t first = name.find('_');
    if (first == name.npos) return std::nullopt;
    size_t second = name.find('_', first + 1);
    if (second == name.npos) return std::nullopt;
    std::string_view third = name.substr(second + 1);
    // Drops a fourth part, if there is one: "AB_20260622_v263_x" still gives 263.
    third = third.substr(0, third.find('_'));
    // A lone letter leaves no digits to read.
    if (third.size() < 2) return std::nullopt;
    return ParseNumber<int>(third.substr(1));
}

IAnalyticABTestService& ABTest() {
    return *IDataExt::Services()->ABTest();
}

}  // namespace

void ABTestController::BehaviourStart() {
    const std::vector<const ABTestConfig*> tests = Services()->config->GetListAbTestConfig();
    // With a panel present, this already runs ChooseCurrentTest once, including its set-up of an
    // experiment if no value is stored yet.
    AddCheatCodeConfigAB(tests);
    currentAbConfig = ChooseCurrentTest();
    ApplyAbTest(currentAbConfig, false);
}

// Makes three passes, each from the end of the list, so "latest" means last in the configuration
// and not the highest date. Null if nothing is forced, stored or active.
const ABTestConfig* ABTestController::ChooseCurrentTest() {
    const auto services = Services();
    const std::vector<const ABTestConfig*> tests = services->config->GetListAbTestConfig();
    const std::string forced = services->DataSecure().GetString(kForceSetKey, kNoForceSet);
    // A forced experiment need be neither active nor drawn; without a stored value ApplyAbTest
    // gives it variant 0.
    for (auto test = tests.rbegin(); test != tests.rend(); ++test) {
        if ((*test)->KeyName == forced) return *test;
    }
    // IsActive is not asked here, so a player stays in an experiment that has since been switched
    // off.
    for (auto test = tests.rbegin(); test != tests.rend(); ++test) {
        if (ABTest().HasValue((*test)->KeyName)) return *test;
    }
    LogInfo("No AB Test, Use Latest AB Test");
    for (auto test = tests.rbegin(); test != tests.rend(); ++test) {
        if (!(*test)->IsActive) continue;
        services->SetUpAbTest(*test, true);
        return *test;
    }
    return nullptr;
}

void ABTestController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::GamePlay::REAPPLY_AB_TEST) {
        LogWarning("REAPPLY_AB_TEST");
        // Null before the start, or when no experiment was found. The handlers run again on the
        // existing Game, so switches they don't write keep their values.
        if (currentAbConfig) ApplyAbTest(currentAbConfig, false);
    } else if (gameEvent == EventList::GamePlay::APPLY_AB_REMOTE) {
        ApplyAbByRemote();
    }
}

const ABTestController::Handler* ABTestController::FindHandler(const ABTestConfig& test, std::string_view prefix) {
    const std::string name = test.GetAbTestAction(prefix);
    // A custom action name that lacks the family's prefix counts as no handler, even if the table
    // has an entry of that name.
    if (!name.starts_with(prefix)) return nullptr;
    const auto found = Handlers().find(name);
    return found == Handlers().end() ? nullptr : &found->second;
}

void ABTestController::ApplyAbTest(const ABTestConfig* config, bool isCreateNewGame) {
    // Comes before everything else, so the handlers write onto default values and not onto those
    // of the previous experiment.
    if (isCreateNewGame) Pool::Set(std::make_shared<Kavri::Game>());
    if (!config) return LogError("ApplyAbTest found no AB test");

    const std::vector<const ABTestConfig*> tests = Services()->config->GetListAbTestConfig();
    const int variant = ABTest().GetValue(config->KeyName, 0);
    // With three variants, 0 to 2 pass. An experiment without variants fails here too, as even the
    // default 0 is out of range.
    if (variant < 0 || variant >= static_cast<int>(config->ListEventsAB.size())) {
        return LogError("ApplyAbTest: variant {} of {} is out of range", variant, config->KeyName);
    }
    const auto activeTest = std::find_if(tests.rbegin(), tests.rend(), [](auto* test) { return test->IsActive; });
    if (activeTest == tests.rend()) return LogError("ApplyAbTest found no active AB test");

    // Keeps the table's dates that also belong to a configured experiment. IsOverrideResult relies
    // on both facts, and on the descending order to meet the latest date first.
    std::vector<int> overrideDates;
    for (const OverrideDate& entry : OverrideTable()) {
        if (std::ranges::any_of(tests, [&](auto* test) { return test->Date() == entry.date; })) {
            overrideDates.push_back(entry.date);
        }
    }
    std::ranges::sort(overrideDates, std::greater<>());

    const ABTestDate current = config->GetAbTestDate(variant);
    const ABTestDate active = (*activeTest)->GetAbTestDate(0);
    const std::string& appVersion = platform::TheDevice().info.appVersion;
    // A player whose experiment is not the active one is recorded under the active one's first
    // variant.
    PlayerData().AddUserVersion(
        appVersion, config->KeyName != (*activeTest)->KeyName ? active.FullVersion() : current.FullVersion(), false);
    // Must run before IsOverrideResult, which reads the draw stored here and takes a missing one
    // as won.
    CheckSemiOverride(current, active, **activeTest, overrideDates);

    const int overrideDate = IsOverrideResult(current, active, tests, overrideDates);
    const bool isApply = RemoteValue().isApplyThisAbTest;
    // Parallel to tests, with null where an experiment has no result handler.
    const std::vector<const Handler*> results = GetDictAction(ABTestConfig::RESULT_PREFIX, tests);
    for (size_t i = 0; i < tests.size(); ++i) {
        if (results[i] && tests[i]->GetAbTestDate(0).IsApplyResult(current, overrideDate))
            (*results[i])(Game(), 0, isApply);
    }
    // Runs after the result handlers, so where both write the same switch, the current experiment
    // has the last word.
    if (current.IsApplyUpdate(overrideDate)) {
        if (const Handler* update = FindHandler(*config, ABTestConfig::UPDATE_PREFIX))
            (*update)(Game(), variant, isApply);
    }
    ResultAllAbTest();
    AddCheatCodeVersionAB(*config, variant);
    // Set before the event, so that listeners already see the new version.
    Game().abVersion = current.version;
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

int ABTestController::IsOverrideResult(const ABTestDate& current, const ABTestDate& active,
                                       const std::vector<const ABTestConfig*>& tests,
                                       const std::vector<int>& overrideDates) {
    for (const int date : overrideDates) {
        // Both ends count. With the current experiment at 20260310 and the active one at 20260320,
        // the dates tried are 20260320, 20260317, 20260315 and 20260310, as far as they are
        // configured.
        if (date < current.date || date > active.date) continue;
        const auto test = std::ranges::find_if(tests, [date](auto* t) { return t->Date() == date; });
        // A full override applies to everyone; a semi override applies unless the player's stored
        // draw is 0.
        const bool applies =
            !(*test)->isSemiOverride || ABTest().GetValue(std::string(kOverridePrefix) + std::to_string(date), 1) == 1;
        // An exemption skips this date alone, and the search goes on to older ones. A current
        // experiment of 20260617 is exempt from 20260701, but 20260630 can still be returned
        // unless its version is 322, 323 or 344.
        if (applies && !IsExempt(*FindOverride(date), current)) return date;
    }
    return -1;
}

std::vector<const ABTestController::Handler*> ABTestController::GetDictAction(
    std::string_view prefix, const std::vector<const ABTestConfig*>& tests) {
    std::vector<const Handler*> handlers;
    handlers.reserve(tests.size());
    // Experiments without a handler keep their place as null, because the caller pairs the two
    // lists by index.
    for (const ABTestConfig* test : tests) handlers.push_back(FindHandler(*test, prefix));
    return handlers;
}

void ABTestController::CheckSemiOverride(const ABTestDate& current, const ABTestDate& active,
                                         const ABTestConfig& activeTest, const std::vector<int>& overrideDates) {
    const std::string key = std::string(kOverridePrefix) + std::to_string(active.date);
    // A stored draw is final, so the version record and the event below follow the first draw and
    // are not repeated while it is kept.
    if (ABTest().HasValue(key) || !(std::ranges::find(overrideDates, active.date) != overrideDates.end())) return;
    // Leaves without storing anything, so the draw is still open if the player later has a variant
    // that is not exempt.
    if (IsExempt(*FindOverride(active.date), current)) return;
    const int won = activeTest.CheckSemiOverride() ? 1 : 0;
    ABTest().SetValue(key, won);
    // The number after "_v" is the outcome of the draw and no variant: a win for 20260701 is
    // recorded as AB_20260701_v1, a loss as AB_20260701_v0.
    const std::string newVersion = fmt::format("AB_{}_v{}", active.date, won);
    const std::string oldVersion = fmt::format("AB_{}_v{}", current.date, current.version);
    PlayerData().AddUserVersion(platform::TheDevice().info.appVersion, newVersion, true);
    Json parameters = Json::Object();
    parameters.Set("new_version", newVersion);
    parameters.Set("old_version", oldVersion);
    parameters.Set("levelUpdate", PlayerData().level);
    Services()->PushEvent("Override_AB_" + std::to_string(active.date), 0, parameters);
}

void ABTestController::ApplyAbByRemote() {
    const std::vector<const ABTestConfig*> tests = Services()->config->GetListAbTestConfig();
    const bool isApply = RemoteValue().isApplyThisAbTest;
    for (const std::string& entry : RemoteValue().lstAbVersionApply) {
        const std::string name = GetPrefix(entry);
        const std::optional<int> number = VariantNumber(entry);
        const auto test = std::ranges::find_if(tests, [&](auto* t) { return t->KeyName == name; });
        // An entry that is malformed or names an unknown experiment is skipped, and the rest still
        // run.
        if (name.empty() || !number || test == tests.end()) continue;
        // The last digit of the variant's number is its index: "AB_20260622_v263" runs
        // ApplyAb20260622 with variant 3.
        if (const Handler* apply = FindHandler(**test, ABTestConfig::APPLY_PREFIX))
            (*apply)(Game(), *number % 10, isApply);
    }
}

void ABTestController::ResultAllAbTest() {
    // Set after the handlers have run, whatever they wrote to these two.
    Game().isHaveRemoteSFA = true;
    Game().isHaveReplaceLevels = true;
}

std::string ABTestController::GetPrefix(std::string_view text) {
    // Both parts need at least one character, so "AB" and "_20260622" give the empty text, which
    // ApplyAbByRemote skips. The pattern is compiled once.
    static const std::regex kPattern("^([^_]+_[^_]+)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, kPattern)) return {};
    return match[1].str();
}

void ABTestController::AddCheatCodeConfigAB(const std::vector<const ABTestConfig*>& tests) {
    const auto panel = _KavriModules::ICheatPanel::Find();
    if (!panel) return;
    std::vector<std::string> names;
    int position = 0;
    const ABTestConfig* current = ChooseCurrentTest();
    // Names go in unfiltered, so a dropdown position is also an index into tests; the action below
    // relies on that with its own copy of the list.
    for (size_t i = 0; i < tests.size(); ++i) {
        names.push_back(tests[i]->KeyName);
        if (tests[i] == current) position = static_cast<int>(i);
    }
    panel->AddCheatCodeButtonWithDropdown("AB Test Config",
                                          Bound(this,
                                                [this, tests](auto& entry) {
                                                    const ABTestConfig* chosen = tests.at(entry.dropdownParam.value);
                                                    // Stored as well as applied, so ChooseCurrentTest
                                                    // returns this experiment from now on.
                                                    Services()->DataSecure().SetString(kForceSetKey, chosen->KeyName);
                                                    ApplyAbTest(chosen, true);
                                                }),
                                          names, position);
}

void ABTestController::AddCheatCodeVersionAB(const ABTestConfig& config, int variant) {
    // Needs a variant within range, which ApplyAbTest has checked. It is set even when there is no
    // panel.
    Pool::Get<ServiceData>().curAbTestDate = config.ListEventsAB[variant];
    const auto panel = _KavriModules::ICheatPanel::Find();
    if (!panel) return;
    auto entry = panel->GetCheatCodeParam("AB Test Version");
    // The entry is created once and then refilled, so switching experiments changes its options
    // without adding a second button.
    if (!entry) entry = panel->AddCheatCodeButtonWithDropdown("AB Test Version", {}, {}, 0);
    entry->dropdownParam.options = config.ListEventsAB;
    entry->dropdownParam.value = variant;
    // Keeps the address of the configuration, which must therefore outlive the panel's entry.
    entry->action = Bound(this, [this, test = &config](auto& chosen) {
        const int index = chosen.dropdownParam.value;
        // Stored first, because ApplyAbTest reads the variant back from the service.
        ABTest().SetValue(test->KeyName, index);
        Pool::Get<ServiceData>().curAbTestDate = test->ListEventsAB.at(index);
        ApplyAbTest(test, true);
        ResultAllAbTest();
    });
}

}  // namespace Kavri
