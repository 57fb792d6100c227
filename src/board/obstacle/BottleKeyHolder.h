#pragma once

#include "board/obstacle/IBottleFeatureTransform.h"
#include "engine/particles/Particles.h"

namespace Kavri {

/// The keys that float in a tube. Each list has an entry for every slot, and they all start hidden.
class BottleKeyHolder : public IBottleFeatureTransform {
public:
    explicit BottleKeyHolder(int slotCount) : m_SlotCount(slotCount) {}
    Layout Build();

    /// Where each slot's key floats in the tube, lowest first. Where none is given, an ordinary tube's layer.
    void PlaceKeys(std::vector<float> heights);
    /// Hides every key, back in its slot.
    void ResetKeys();
    /// In the colours of the lock that it opens.
    void ShowKey(size_t slot, int idKey);
    /// Lifts the key out of the tube, carries it to the lock and turns it.
    void FlyKey(size_t slot, Vec3 aboveTube, Vec3 lock, Action onTurned);

    std::vector<Ref<Node>> listKey;
    std::vector<Ref<Image>> listMeshKey;
    std::vector<Ref<Particles>> listParticleKey;
    std::vector<Ref<Particles>> listChildParticleKey;

private:
    float SlotHeight(size_t slot) const;

    int m_SlotCount;
    std::vector<float> m_Heights;
};

}  // namespace Kavri
