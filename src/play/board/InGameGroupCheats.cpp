// What the testers' tools do to the board in play.
#include "board/combo/ComboManager.h"
#include "board/tube/Bottle.h"
#include "play/board/InGameGroup.h"

namespace Kavri {

void InGameGroup::ActiveUIBottlesId(bool active) {
    for (const Ref<Bottle>& bottle : m_ListBottle) {
        if (bottle && bottle->txtId) SetActive(bottle->txtId, active);
    }
}

void InGameGroup::Cheat_UnlockAllIceAndCover() {
    // A copy: a tube that loses its ice may change the list.
    for (const Ref<Bottle>& bottle : std::vector(m_ListBottle)) {
        if (bottle) bottle->Cheat_UnlockIceAndCover();
    }
}

void InGameGroup::testcombo() {
    if (!comboManager || m_ListBottle.empty() || !m_ListBottle.front()) return;
    comboManager->OnOrderCleared(m_ListBottle.front()->GetNode().Position());
}

}  // namespace Kavri
