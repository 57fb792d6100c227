#pragma once

#include <vector>

#include "core/Kavri.h"

namespace Kavri {

/// The sky behind a level, and the scenes that giant levels are played against over it.
class BackgroundIngame : public _BaseBehaviour {
public:
    Layout Build();

    /// Shows that scene and hides the others; one out of range hides them all.
    void ActiveBackground(int index);

    std::vector<Ref<Node>> backgrounds;
};

}  // namespace Kavri
