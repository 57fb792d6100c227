#pragma once

#include <functional>
#include <map>

#include "core/Kavri.h"

namespace Kavri {

struct ABTestConfig;
struct ABTestDate;

/// Turns the player's experiments into the switches of Game. For the current experiment its update handler runs with
/// the player's variant; every older one has its result handler run; and the override table lets a newer date pull
/// the results of later experiments forward. The handlers, a family per date, are in ABTestControllerHandlers.cpp.
class ABTestController : public BaseController {
public:
    /// Update and apply handlers take a variant index; result handlers ignore it. `isApplyThisAbTest` gates most
    /// writes of the update handlers.
    using Handler = std::function<void(Kavri::Game& game, int variant, bool isApplyThisAbTest)>;
    using HandlerTable = std::map<std::string, Handler, std::less<>>;

    static const HandlerTable& Handlers();

    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// Applies the experiment as the current one; with `isCreateNewGame`, on a fresh Game.
    void ApplyAbTest(const ABTestConfig* config, bool isCreateNewGame);
    /// Runs the apply handlers of the variants in the remote list.
    void ApplyAbByRemote();
    static void ResultAllAbTest();
    /// Nothing is preset before the experiments apply.
    static void PresetAllAbTest() {}
    /// For each experiment, its handler of that family, or none.
    static std::vector<const Handler*> GetDictAction(std::string_view prefix,
                                                     const std::vector<const ABTestConfig*>& tests);
    /// The date from which the current experiment's results are overridden, or -1.
    static int IsOverrideResult(const ABTestDate& current, const ABTestDate& active,
                                const std::vector<const ABTestConfig*>& tests, const std::vector<int>& overrideDates);
    /// Everything before the second "_": "AB_20260622" for "AB_20260622_v263".
    static std::string GetPrefix(std::string_view text);
    /// The experiment this run goes by: forced on the panel, else the latest drawn, else the latest active.
    static const ABTestConfig* ChooseCurrentTest();

    const ABTestConfig* currentAbConfig = nullptr;

private:
    void CheckSemiOverride(const ABTestDate& current, const ABTestDate& active, const ABTestConfig& activeTest,
                           const std::vector<int>& overrideDates);
    static const Handler* FindHandler(const ABTestConfig& test, std::string_view prefix);
    void AddCheatCodeConfigAB(const std::vector<const ABTestConfig*>& tests);
    void AddCheatCodeVersionAB(const ABTestConfig& config, int variant);
};

}  // namespace Kavri
