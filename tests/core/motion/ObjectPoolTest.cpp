#include "core/motion/ObjectPool.h"

#include "support/Stage.h"

namespace Kavri {
namespace {

/// Counts how many were ever built.
class Built : public Component {
public:
    Built() { ++count; }
    static inline int count = 0;
};

using ObjectPoolTest = Stage;

TEST_F(ObjectPoolTest, APoolFilledOverFramesBuildsNothingAtOnceAndLendsMeanwhile) {
    Built::count = 0;
    const Template built = Template::Of<Built>();
    ObjectPool::CreatePoolOverFrames(built, 10);
    EXPECT_EQ(Built::count, 0);

    // Lent before the pool is full: built anew, and taken back into the pool.
    Node& early = ObjectPool::Spawn(built, canvas);
    EXPECT_EQ(Built::count, 1);
    EXPECT_TRUE(ObjectPool::IsSpawned(early));
    ObjectPool::Recycle(early);

    Wait(1);
    EXPECT_EQ(Built::count, 11);
    for (int i = 0; i < 11; ++i) {
        Node& lent = ObjectPool::Spawn(built, canvas);
        EXPECT_TRUE(lent.IsActiveSelf());
    }
    EXPECT_EQ(Built::count, 11) << "every one came out of the pool";
}

}  // namespace
}  // namespace Kavri
