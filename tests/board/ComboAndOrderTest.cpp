/*
 * Steps a simulated world in sixtieths of a second and checks the combo counter and the order slot
 * against their timings. Most checks come in pairs, one just before a moment and one just after
 * it. The fixtures share the game state of RecordFixture: combos are switched on for every test
 * here, and the slot tests also enter names and a colour under id 7 before a slot is initialized
 * with it.
 */
#include "board/combo/ComboManager.h"
#include "board/order/SlotOrder.h"
#include "core/record/RecordFixture.h"

namespace Kavri {
namespace {

class ComboAndOrder : public RecordFixture {
protected:
    ComboAndOrder() { game.isHaveCombo = true; }

    // Rounds to a whole number of frames before stepping, so 7.9 s is exactly 474 steps and no
    // error builds up in the count.
    void Wait(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) world.Step(1 / 60.0);
    }
    ComboManager& combo = Spawn<ComboManager>(nullptr);
};

TEST_F(ComboAndOrder, QuickCompletionsRaiseTheSoundAndSlowOnesKeepIt) {
    // Seconds before each completion, and the combo and sound step after it.
    const struct {
        double wait;
        int count;
        int sound;
    } steps[] = {{1, 1, 0}, {3, 2, 1}, {3, 3, 2}, {6, 4, 2}, {1, 5, 3}, {1, 6, 4}};
    // Gaps of 3 s raise the sound from 0 to 1 to 2. The 6 s gap before the fourth completion
    // leaves it at 2 while the combo still grows to 4, so the limit for a quick one lies between
    // the two.
    for (const auto& [wait, count, sound] : steps) {
        Wait(wait);
        combo.OnOrderCleared(Vec3(0));
        EXPECT_EQ(combo.comboCount, count);
        EXPECT_EQ(combo.lastSfxLevel, sound) << "at combo " << count;
        EXPECT_TRUE(combo.GetNode().Find("Bar")->IsActiveSelf()) << "its cooldown shows";
    }
    // The sixth waits only 8 s for the next.
    Wait(7.9);
    EXPECT_EQ(combo.comboCount, 6);
    // 474 and then 12 frames make 8.1 s, just past the 8 s that a combo of 6 is given.
    Wait(0.2);
    EXPECT_EQ(combo.comboCount, 0);
    EXPECT_FALSE(combo.isComboActive);
    EXPECT_FALSE(combo.GetNode().Find("Bar")->IsActiveSelf());
}

TEST_F(ComboAndOrder, APausedGameKeepsItsComboAndCombosOffCountNothing) {
    combo.OnOrderCleared(Vec3(0));
    Time::SetScale(0);
    // Longer than the 20 s of a first combo, so the count survives only if the cooldown runs on
    // scaled time.
    Wait(30);
    Time::SetScale(1);
    EXPECT_EQ(combo.comboCount, 1);
    Wait(20.1);
    EXPECT_EQ(combo.comboCount, 0);

    game.isHaveCombo = false;
    combo.OnOrderCleared(Vec3(0));
    EXPECT_EQ(combo.comboCount, 0);
    // With combos off the run of clears must stay at zero too, not just the combo shown.
    EXPECT_EQ(combo.consecutiveClears, 0);
}

TEST_F(ComboAndOrder, TheCooldownShrinksAsTheComboGrows) {
    // Combos 4 and 5 share 14 s, then the time drops to 8 s at 6 and is still 8 s at 11.
    const std::pair<int, float> table[] = {{0, 8}, {1, 20}, {2, 18}, {3, 16}, {4, 14}, {5, 14}, {6, 8}, {11, 8}};
    for (const auto& [count, seconds] : table) EXPECT_EQ(ComboManager::GetCooldownTime(count), seconds) << count;
}

class OrderSlot : public ComboAndOrder {
protected:
    // The entries must be in place before Initialize(7); the skin expected for them is "teal", the
    // last part of the tag's name.
    OrderSlot() {
        game.dictNameSkinTagBottle[7] = "Tag color/teal";
        game.dictImgSlotV2[7] = "orders/slot_teal";
        game.dictImgFrontSlot[7] = "orders/front_teal";
        game.dictImgSlotDoneV2[7] = "orders/done_teal";
        game.dictColor[7] = Color::Hex(0x0B8577);
    }
    // Each call spawns another slot, so a test keeps the reference it gets.
    SlotOrder& Slot() { return Spawn<SlotOrder>(canvas); }
    static std::string Skin(SlotOrder& slot) { return slot.GetNode().Find("Bag")->Get<Skeleton>()->SkinName(); }
    Node& canvas = Canvas(Layer::Ui).Spawn();
};

TEST_F(OrderSlot, ALockedBagIsTheOnlyOneToTapAndShowsItsColourOnlyOnceFilledIn) {
    SlotOrder& slot = Slot();
    slot.Initialize(SlotOrder::kNoColor);
    const Ref<Button> buy = slot.GetNode().Find("Buy")->Get<Button>();
    EXPECT_TRUE(slot.IsLocked);
    EXPECT_EQ(Skin(slot), "empty");
    EXPECT_TRUE(buy->IsInteractable());

    // Unlocking only turns the button off; the skin stays "empty" until a colour is given.
    slot.Unlock();
    EXPECT_FALSE(buy->IsInteractable());
    EXPECT_EQ(Skin(slot), "empty") << "the colour comes with the next Initialize";
    slot.Initialize(7);
    EXPECT_EQ(Skin(slot), "teal");
    EXPECT_EQ(slot.ColorID, 7);
}

TEST_F(OrderSlot, TheSecondLookWaitsOnlyForItsFixedTimes) {
    game.isAnimOrderV2 = true;
    SlotOrder& slot = Slot();
    slot.Initialize(7);
    std::string heard;
    slot.OnOpenBox([&] { heard += "open "; });
    // The callback has to come after 18 frames and by the 24th.
    Wait(0.3);
    EXPECT_EQ(heard, "");
    Wait(0.1);
    EXPECT_EQ(heard, "open ");
    slot.OnDoneV2();
    slot.OnCloseBox([&] { heard += "close "; });
    // The close is counted from the slot's own delay: still silent 0.15 s past it, called by 0.25
    // s past it.
    Wait(slot.timeDelayAnimV2 + 0.15);
    EXPECT_EQ(heard, "open ");
    Wait(0.1);
    EXPECT_EQ(heard, "open close ");
    EXPECT_FALSE(slot.GetNode().Find("Card")->IsActiveSelf()) << "the box has landed on the card";
    EXPECT_FALSE(slot.GetNode().Find("Burst"));
}

TEST_F(OrderSlot, TheFirstLookWaitsForTheBagsClips) {
    SlotOrder& slot = Slot();
    slot.Initialize(7);
    bool opened = false;
    slot.OnOpenBox([&] { opened = true; });
    Wait(0.2);
    EXPECT_FALSE(opened);
    Wait(0.3);
    EXPECT_TRUE(opened);
}

TEST_F(OrderSlot, TheFirstLookGoesOnWhenItsClipWouldEndThoughTheBagWasHiddenMeanwhile) {
    // A hidden skeleton neither advances nor keeps its callbacks: for a frame, or until after the clip would end.
    for (const double hiddenFor : {1.0 / 60, 1.0}) {
        SlotOrder& slot = Slot();
        slot.Initialize(7);
        std::string heard;
        // Hides the slot straight after a call, while that call's clip is still under way.
        const auto hideFor = [&] {
            slot.GetNode().SetActive(false);
            Wait(hiddenFor);
            slot.GetNode().SetActive(true);
        };
        slot.OnOpenBox([&] { heard += "open "; });
        hideFor();
        Wait(1);
        EXPECT_EQ(heard, "open ") << "hidden for " << hiddenFor;
        slot.OnCloseBox([&] { heard += "close "; });
        hideFor();
        Wait(1);
        EXPECT_EQ(heard, "open close ") << "hidden for " << hiddenFor;
        // The slot's callbacks refer to the string of this pass, so the slot is not carried over
        // into the next one.
        slot.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace Kavri
