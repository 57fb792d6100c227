#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Something on a tube that stays in sight while the fake tube stands in for the body.
class IBottleFeatureTransform : public Component {
public:
    Node& mainTransform() const { return GetNode(); }
};

/// Makes any other node follow the fake tube.
class BottleFeatureTransformTag : public IBottleFeatureTransform {};

}  // namespace Kavri
