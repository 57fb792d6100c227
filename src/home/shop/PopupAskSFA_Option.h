#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// One answer of the level-24 question: a button that runs its callback.
class PopupAskSFA_Option : public _BaseBehaviour {
public:
    void Init(Action onSelectCallback) { onSelect = std::move(onSelectCallback); }

    Ref<Button> btnSelect;
    Action onSelect;

protected:
    void OnCreate() override {
        btnSelect = GetNode().GetInChildren<Button>(Search::IncludeInactive);
        if (btnSelect)
            btnSelect->onClick.Subscribe(*this, [this] {
                if (const Action action = onSelect) action();
            });
    }
};

}  // namespace Kavri
