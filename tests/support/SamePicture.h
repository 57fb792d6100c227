#pragma once
// Whether two draw lists show the same picture: the same corners of the same triangles, bit for bit, in the same order
// and draw calls, wherever in its vertices each list keeps them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/DrawList.h"

inline testing::AssertionResult SamePicture(const engine::DrawList& a, const engine::DrawList& b) {
    const auto indicesA = a.Indices();
    const auto indicesB = b.Indices();
    if (indicesA.size() != indicesB.size()) {
        return testing::AssertionFailure() << indicesA.size() << " corners against " << indicesB.size();
    }
    for (size_t i = 0; i < indicesA.size(); ++i) {
        if (indicesA[i] >= a.Vertices().size() || indicesB[i] >= b.Vertices().size()) {
            return testing::AssertionFailure() << "corner " << i << " lies beyond the vertices";
        }
        if (std::memcmp(&a.Vertices()[indicesA[i]], &b.Vertices()[indicesB[i]], sizeof(engine::DrawList::Vertex))) {
            return testing::AssertionFailure() << "corner " << i << " differs";
        }
    }
    const auto batchesA = a.Batches();
    const auto batchesB = b.Batches();
    if (batchesA.size() != batchesB.size() || std::memcmp(batchesA.data(), batchesB.data(), batchesA.size_bytes())) {
        return testing::AssertionFailure() << "the draw calls differ";
    }
    return testing::AssertionSuccess();
}
