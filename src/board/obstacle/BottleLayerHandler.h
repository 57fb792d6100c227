#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Lifts all that is at and below its node in the drawing order, and puts it back.
class BottleLayerHandler : public Component {
public:
    void AddLayer(int value) {
        GetNode().orderOffset += value;
        m_Added += value;
    }
    void RestoreLayer() { AddLayer(-m_Added); }

private:
    int m_Added = 0;
};

}  // namespace Kavri
