/*
 * Spawns each obstacle view on a board, starts its unlocking or folding and steps the world to
 * check clips, callbacks and the view's end. Several views destroy themselves when they are done,
 * so the tests watch them through a Ref, which reads false once its object has gone; the plain
 * reference must not be used after that. The last two tests cover the animals shown inside a tube.
 */
#include "board/obstacle/Carpet.h"
#include "board/obstacle/IceFreeze.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/rescue/PropVariant.h"
#include "core/record/RecordFixture.h"

namespace Kavri {
namespace {

class ObstacleViews : public RecordFixture {
protected:
    // Works in whole frames, so a wait of one sixtieth is exactly one step.
    void Wait(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) world.Step(1 / 60.0);
    }
    static std::string Clip(const Ref<SkeletonAnimationWorldOT>& anim) {
        return std::string(anim->thisSkeletonControl()->ClipName());
    }
    Node& board = world.ActiveScene().AddChild("Board");
};

TEST_F(ObstacleViews, ACarpetRollsBackOneCurtainAtATimeAndThenGoes) {
    Carpet& carpet = Spawn<Carpet>(board);
    carpet.Init(3);
    const Ref<Carpet> alive = carpet;
    EXPECT_EQ(Clip(carpet.anim), "idle/3");

    int called = 0;
    const std::pair<const char*, const char*> steps[] = {
        {"move/3-2", "idle/2"}, {"move/2-1", "idle/1"}, {"move/1", "out"}};
    for (const auto& [move, after] : steps) {
        // The counter is captured by reference, and the total of 3 at the end proves one call for
        // each curtain.
        carpet.OnUnLock([&] { ++called; });
        EXPECT_EQ(Clip(carpet.anim), move);
        // The move is still playing after 0.25 s and has given way by 0.55 s. After the last
        // curtain it gives way to "out", and the carpet is gone within another 0.5 s.
        Wait(0.25);
        EXPECT_EQ(Clip(carpet.anim), move) << "the callback does not wait for the clip";
        Wait(0.3);
        EXPECT_EQ(Clip(carpet.anim), after);
    }
    EXPECT_EQ(called, 3);
    Wait(0.5);
    EXPECT_FALSE(alive);
}

TEST_F(ObstacleViews, AWoodTrayBreaksInStepsFromTheLeft) {
    const struct {
        int tubes;
        std::vector<std::pair<double, float>> remaining;  // seconds after the first step, and what is left then
    } cases[] = {{2, {{0, 0.5f}, {0.5, 0}}},
                 {3, {{0, 2 / 3.0f}, {1 / 3.0, 1 / 3.0f}, {2 / 3.0, 0}}},
                 {4, {{0, 0.5f}, {0.25, 0.5f}, {0.5, 0}}}};
    // Two and four tubes break in halves half a second apart, three tubes in thirds a third of a
    // second apart. The row at 0.25 s for four tubes shows that nothing falls between the halves.
    for (const auto& [tubes, remaining] : cases) {
        IceFreeze& tray = Spawn<IceFreeze>(board);
        tray.Init(tubes);
        const Ref<Image> ice = tray.GetNode().Find("Tray")->Get<Image>();
        const Ref<IceFreeze> alive = tray;
        tray.OnUnLock();
        // One frame lets the first step take effect; the times in the table count from here.
        Wait(1 / 60.0);
        double waited = 0;
        for (const auto& [at, left] : remaining) {
            // The table gives times since the first step, so only the difference from the last one
            // is waited.
            Wait(at - waited);
            waited = at;
            EXPECT_NEAR(ice->fillAmount, left, 1e-4) << tubes << " tubes at " << at;
        }
        Wait(2.2);
        EXPECT_FALSE(alive) << tubes;
    }
}

TEST_F(ObstacleViews, ALockBoxWearsItsKeysColourAndFallsApartInOrder) {
    LockBox& box = Spawn<LockBox>(board);
    box.SetupLockAndBox(3, 2);
    // Keys count from 1 and the list from 0, so key 2 wears entry 1.
    EXPECT_EQ(box.animLock->thisSkeletonControl()->SkinName(), config.lstNameAnimationLock[1]);
    // Read before the same box is set up again for one tube, after which the front's part has
    // another size.
    const float width = box.animFront->thisSkeletonControl()->Data().Parts().front().size.x;
    box.SetupLockAndBox(1, 1);
    EXPECT_LT(box.animFront->thisSkeletonControl()->Data().Parts().front().size.x, width) << "a crate to its tubes";

    const Ref<LockBox> alive = box;
    box.OnUnLockBox();
    // The lock and the front start together. By 0.5 s the front is hidden and the back is
    // breaking, and by 0.9 s the whole box has gone.
    EXPECT_EQ(Clip(box.animLock), "break");
    EXPECT_EQ(Clip(box.animFront), "animation");
    Wait(0.5);
    EXPECT_FALSE(box.animFront->GetNode().IsActiveSelf());
    EXPECT_EQ(Clip(box.animBack), "break");
    Wait(0.4);
    EXPECT_FALSE(alive);
}

TEST_F(ObstacleViews, APumpCountsItsColoursAndFoldsAway) {
    Refiller& pump = Spawn<Refiller>(board);
    pump.UpdatePool(3);
    EXPECT_EQ(pump.txtNumSpawn->GetText(), "3");
    bool folded = false;
    // The number is hidden at once, while the pump is switched off only later and is not
    // destroyed, so it can still be read below.
    pump.OnAnimDisable([&] { folded = true; });
    EXPECT_FALSE(pump.txtNumSpawn->GetNode().IsActiveSelf());
    Wait(0.6);
    EXPECT_TRUE(folded);
    EXPECT_FALSE(pump.GetNode().IsActiveSelf());
}

TEST_F(ObstacleViews, ATubeShowsTheAnimalItsLevelNamesOrNone) {
    PropVariant& variant = Spawn<PropVariant>(board, -1.8f, -0.2f, 0.12f);
    const int count = static_cast<int>(variant.props.size());
    // The wrap test below uses entry 2, so the list must be long enough for it.
    ASSERT_GE(count, 4);
    const auto shown = [&] {
        return std::ranges::count_if(variant.props, [](const auto& prop) { return prop->GetNode().IsActiveSelf(); });
    };
    EXPECT_FALSE(variant.GetProp(-1));
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(variant.id, -1);
    // The index is taken modulo the count, so count + 2 comes back to 2. Exactly one animal may
    // then show.
    EXPECT_EQ(variant.GetProp(count + 2), variant.props[2]) << "past the last it wraps round";
    EXPECT_EQ(shown(), 1);
}

TEST_F(ObstacleViews, TheAnimalSwimsUpToTheSurfaceAndBackDown) {
    PropVariant& variant = Spawn<PropVariant>(board, -1.8f, -0.2f, 0.12f);
    Node& surface = board.AddChild("Surface");
    surface.SetPosition(Vec3(0, -1.0f, 0));
    const Ref<PropFloatInsideBottle> animal = variant.GetProp(0);
    // The target is set before the path is made, so that the path can lead to the surface.
    animal->ResetProp();
    animal->SetTarget(surface);
    animal->CreatePath();
    Wait(8);
    // The surface is at -1.0 and the animal stops 0.1 under it.
    EXPECT_NEAR(animal->prop->Position().y, -1.1f, 0.05f) << "it parks just below the surface";
    EXPECT_EQ(animal->currentAnim, "idle");

    // The surface sinks first and the way back follows, so the animal must end below the new level
    // of -1.5, at about -1.6.
    surface.SetPosition(Vec3(0, -1.5f, 0));
    animal->PlayBackward();
    Wait(8);
    EXPECT_LE(animal->prop->Position().y, -1.59f);
    EXPECT_GT(animal->prop->Position().y, -1.7f);

    // Interacting after Finish must leave the call for help hidden.
    animal->Finish();
    animal->InteractWithProp();
    EXPECT_FALSE(animal->GetNode().Find("Help")->IsActiveSelf()) << "a rescued animal needs no help";
}

}  // namespace
}  // namespace Kavri
