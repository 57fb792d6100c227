#pragma once

#include "core/Kavri.h"

namespace Kavri {

class Bottle;

/// A demonstration on a tube of its own: once, a pour, a rise of red water and the cork.
class BottleFake : public _BaseBehaviour {
public:
    Ref<Bottle> bottle;

private:
    void OnEnable() override;

    bool m_HasPlayed = false;
};

}  // namespace Kavri
