// The testers' panel over the home screen: its code prompt, its list of entries and a search of it. Last in the
// gallery, since the panel stays over whatever follows until a tester closes it.
#include "devtools/CheatCode.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

using _KavriModules::CheatCode;
using _KavriModules::ShowCheatCodeState;

Action ShowPanel(ShowCheatCodeState state, std::string search) {
    return [state, search = std::move(search)] {
        const Ref<CheatCode> panel = CheatPanel();
        if (!panel) return;
        panel->m_InputSearchString = search;
        panel->SetCheatCodeState(state);
    };
}

}  // namespace

void AddDevtoolsSamples(Samples& samples) {
    samples.push_back({"CheatCode.Code", Stage::Home, ShowPanel(ShowCheatCodeState::ShowPasswordInput, "")});
    samples.push_back({"CheatCode", Stage::Home, ShowPanel(ShowCheatCodeState::ShowCheatCode, "")});
    samples.push_back({"CheatCode.Search", Stage::Home, ShowPanel(ShowCheatCodeState::ShowCheatCode, "set")});
}

}  // namespace Kavri
