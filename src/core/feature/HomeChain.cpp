#include "core/feature/HomeChain.h"

#include <algorithm>
#include <ranges>

#include "core/feature/Features.h"

namespace Kavri {

bool HomePass::IsLeftOut(std::string_view step) const {
    return std::ranges::find(m_LeftOut, step) != m_LeftOut.end();
}

void HomeSteps::Add(std::string_view name, HomeStep run, HomeStepPopups popups) {
    m_Entries.push_back({std::string(name), std::move(run), std::move(popups)});
}

const HomeSteps::Entry* HomeSteps::Find(std::string_view name) const {
    // The last to name it: a joined feature stands in for the game's own.
    const auto found = std::ranges::find(m_Entries | std::views::reverse, name, &Entry::name);
    return found == std::ranges::rend(m_Entries) ? nullptr : &*found;
}

HomeSteps CollectHomeSteps() {
    HomeSteps steps;
    for (Feature* feature : Features()) feature->AddHomeSteps(steps);
    return steps;
}

}  // namespace Kavri
