// The chain of popups that open by themselves each time the home screen shows, as the features see it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Ref.h"

namespace Kavri {

using namespace engine;

class ScreenUI;

/// One pass of the chain, as its steps see it.
class HomePass {
public:
    /// The step has opened its popup.
    void Shows() { m_IsShown = true; }
    /// No later step runs: the pass is over.
    void End() { m_Ending = Ending::Over; }
    /// No later step runs now, and the pass is not over: the step has arranged for it to go on later.
    void Hold() { m_Ending = Ending::Held; }

    bool IsShown() const { return m_IsShown; }
    bool IsGoingOn() const { return m_Ending == Ending::None; }
    bool IsHeld() const { return m_Ending == Ending::Held; }
    bool IsLeftOut(std::string_view step) const;
    void LeaveOut(std::string_view step) { m_LeftOut.emplace_back(step); }
    /// The next step begins: nothing of it has shown yet.
    void BeginStep() { m_IsShown = false; }

private:
    enum class Ending { None, Over, Held };

    bool m_IsShown = false;
    Ending m_Ending = Ending::None;
    std::vector<std::string> m_LeftOut;
};

/// Raised by a popup's close action, for a step's routine to wait on:
///
///     const HomeSignal closed;
///     popup->AddCallBack(closed.Raise()).Show();
///     co_await closed.Raised();
class HomeSignal {
public:
    Action Raise() const {
        return [raised = m_Raised] { *raised = true; };
    }
    engine::Wait Raised() const {
        return engine::Until([raised = m_Raised.get()] { return *raised; });
    }

private:
    std::shared_ptr<bool> m_Raised = std::make_shared<bool>(false);
};

/// One step: when its rule holds it opens its popup, tells the pass, and returns once what it opened is over; when
/// the rule does not hold it returns at once, and the next step runs in the same frame.
using HomeStep = std::function<engine::Routine(std::shared_ptr<HomePass>)>;
/// The popups that a step may open, for those who wait until every popup of a pass has closed.
using HomeStepPopups = std::function<std::vector<Ref<ScreenUI>>()>;

/// The steps that the features name. The chain's table puts those it lists in their order; the others run only when
/// an entry of the home screen asks for them by name.
class HomeSteps {
public:
    struct Entry {
        std::string name;
        HomeStep run;
        HomeStepPopups popups;
    };

    void Add(std::string_view name, HomeStep run, HomeStepPopups popups = {});
    /// The last feature's to name it; empty when none does.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& All() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

/// A row of the chain's table: a step, and what its showing does to the rest of the pass.
struct HomeChainRow {
    std::string_view name;
    /// Steps that the pass leaves out once this one has shown.
    std::vector<std::string_view> leavesOut = {};
    /// When set, the pass ends as soon as this step shows, and a new pass begins at that step once what it opened is
    /// over.
    std::string_view resumesAt = {};
};

/// The steps of the chain in the order of a pass (app/Features.cpp).
std::span<const HomeChainRow> HomeChainTable();

/// The steps that the game's features and any joined ones name.
HomeSteps CollectHomeSteps();

}  // namespace Kavri
