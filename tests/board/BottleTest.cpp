/*
 * Checks the rules of a single tube: what it gives and takes, when it completes, how obstacles,
 * hidden layers and keys change that, and what it tells its board. Record turns a short layer
 * string into JSON and reads it back as level data, and the fixture's Tube sets a tube up from it.
 * Most checks read the tube's state straight after a call, while those that depend on animation
 * step the world with Wait first. A RecordingHost stands in for the board where the order or time
 * of the messages matters; other tubes run without a host.
 */
#include "board/liquid/TubeRig.h"
#include "board/liquid/WaterSteam.h"
#include "board/obstacle/BottleBlock.h"
#include "board/obstacle/BottleCover.h"
#include "board/obstacle/BottleFrozen.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/LockBox.h"
#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "core/framework/Controllers.h"
#include "core/motion/TweenControl.h"
#include "core/record/RecordFixture.h"
#include "home/star_chest/StarChestController.h"
#include "home/star_chest/StarChestRecord.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

/// A level's record for one tube: layers bottom first, a leading '?' hiding one, '.' an empty slot; then any further
/// keys of the record.
std::shared_ptr<BottleData> Record(std::string_view layers, std::string_view extra = "") {
    std::string slots;
    size_t count = 0;
    for (size_t at = 0; at < layers.size();) {
        // At the last layer find gives npos, which min clamps to the length; at then passes the
        // end and the loop stops. "?2 ." becomes a slot with CI 2 and Id 2, followed by an empty
        // {}.
        const size_t end = std::min(layers.find(' ', at), layers.size());
        const std::string_view layer = layers.substr(at, end - at);
        at = end + 1;
        if (layer.empty()) continue;
        if (count++) slots += ", ";
        if (layer == ".") {
            slots += "{}";
        } else {
            const bool hidden = layer.starts_with('?');
            slots += fmt::format(R"({{"BIM": {{"CI": {}, "Id": {}}}}})", layer.substr(hidden ? 1 : 0), hidden ? 2 : 0);
        }
    }
    // The extra text goes in as it stands, so it must be complete JSON members without outer
    // braces. An empty layer string gives an empty "C" list.
    const std::string text = fmt::format(R"({{"C": [{}]{}{}}})", slots, extra.empty() ? "" : ", ", extra);
    return std::make_shared<BottleData>(base::FromJson<BottleData>(base::Json::Parse(text)));
}

/// A board that writes down what its tubes tell it, with the game time of each.
class RecordingHost : public Component, public ITubeHost {
public:
    bool CanAddTube() const override { return false; }
    bool IsIceStaged() const override { return false; }
    const Curve& RiseCurve() const override { return curve; }
    float RiseArrival() const override { return 0; }
    // Gives the same box whatever the number, or a null Ref while box is unset, and notes each
    // question. The method is const, which is why asked is mutable.
    Ref<LockBox> LockBoxOf(int keyNumber) const override {
        asked.push_back(keyNumber);
        return box;
    }
    void OnRiseEnded(Bottle&) override { Tell("rise ended"); }
    void OnCompleting(Bottle&) override { Tell("completing"); }
    void OnTrayOpened(Bottle&, int tray) override { Tell(fmt::format("tray {}", tray)); }
    void OnCompleted(Bottle&) override { Tell("completed"); }
    void OnStarEarned(Bottle&) override { Tell("star"); }
    void OnKeyTurned(int keyNumber) override { Tell(fmt::format("key {}", keyNumber)); }
    // The text depends on isMoving at the moment of the call, so a plain "keys landed" proves that
    // the tube was let go before its board heard of it.
    void OnKeysLanded(Bottle& tube) override { Tell(tube.isMoving ? "keys landed, tube held" : "keys landed"); }
    void OnShuffled(Bottle&, const Layers&) override { Tell("shuffled"); }

    std::vector<std::string> told;
    std::vector<double> times;
    mutable std::vector<int> asked;
    Ref<LockBox> box;
    Curve curve;

private:
    // Both lists grow together, so times[i] is the game time of told[i].
    void Tell(std::string what) {
        told.push_back(std::move(what));
        times.push_back(Time::Game());
    }
};

class BottleTest : public RecordFixture {
protected:
    // Fills the game's colour tables from the first palette in config, keyed by colour index.
    // Tests can then compare painted tints with game.dictColor, and each config list read here
    // must be at least as long as listColor.
    BottleTest() {
        for (int i = 0; i < static_cast<int>(config.listColor.size()); ++i) {
            game.dictColor[i] = config.listColor[i];
            game.dictTopColor[i] = config.listTopColor[i];
            game.dictHighLightColor[i] = config.listHighLightColor[i];
            game.dictBobbleColor[i] = config.listBobbleColor[i];
            game.dictNameSkinTagBottle[i] = config.dictNameSkinTagBottle[i];
        }
    }

    Bottle& Tube(std::shared_ptr<BottleData> data, TubeModel model = TubeModel::Ordinary) {
        Bottle& tube = Spawn<Bottle>(board, model);
        tube.Init(
            std::move(data), Vec3(0), 0, [this] { ++taps; }, host ? Ref<ITubeHost>(*host, host) : nullptr);
        return tube;
    }
    Bottle& Tube(std::string_view layers, std::string_view extra = "") { return Tube(Record(layers, extra)); }

    void Wait(double seconds) {
        // Whole frames only: 1.1 seconds is 66 steps.
        for (long i = std::lround(seconds * 60); i > 0; --i) world.Step(1 / 60.0);
    }
    static std::string Clip(const Ref<SkeletonAnimationWorldOT>& anim) {
        return std::string(anim->thisSkeletonControl()->ClipName());
    }

    /// What the level does for a pour, in its order.
    static void Pour(Bottle& from, Bottle& to, int layers) {
        const int colour = from.LastColor();
        from.RemoveColor(layers, true, false, to);
        from.isMoving = true;
        const Ref<WaterSteam> stream = to.FreeStream();
        stream->isAssigned = true;
        stream->posFollow = from.boneFollowStream;
        from.waterStreamBottleIn = stream;
        to.AddColor(colour, layers, true);
        to.isWaterUp = true;
        to.SetupWaterUp(false, layers);
        const Ref<Bottle> into = to;
        TweenControl::DelayCall(into, from.TimeToWaterPour(layers), [into, stream, colour, layers] {
            stream->isFollow = true;
            stream->ActiveAndStartPour(false, colour, into->ColorCount(), layers, into->m_MaxColor, 0, false, false,
                                       into->GetNumWaterToFullTube(), into->GetFirstFloorMaxCapacity());
            into->ActiveWaterStream(colour, layers, false, false, false, false, true);
        });
    }

    Node& board = world.ActiveScene().AddChild("Board");
    /// Handed to every tube made while it is set.
    RecordingHost* host = nullptr;
    int taps = 0;
};

// Needs two completions of colour 2: "TA" is the count and "CI" the colour that lowers it.
constexpr const char* kCover = R"("OBIM": [{"Id": 4, "Obj": {"TA": 2, "CI": 2}}])";
constexpr const char* kFrozen = R"("OBIM": [{"Id": 7, "Obj": {"TA": 2}}])";
constexpr const char* kBlock = R"("OBIM": [{"Id": 6}])";
constexpr const char* kIceTray = R"("OBIM": [{"Id": 15, "MCI": 1}])";
constexpr const char* kTag3 = R"("OBIM": [{"Id": 17, "CI": 3}])";
// One layer can stand in the tube at a time, while the two colours listed wait in its pool.
constexpr const char* kSpawn = R"("OBIM": [{"Id": 18, "NC": [4, 5]}])";
constexpr const char* kLockBox = R"("OVBIM": {"KLT": 1})";
constexpr const char* kCarpet = R"("OVBIM": {"Id": 26, "CAI": 1})";

TEST_F(BottleTest, WhatATubeTakesAndGives) {
    // The three queries are independent. A covered or frozen "1 1" takes nothing, yet still
    // reports two layers to give and room for two, so the counts alone do not say that a move is
    // allowed. In Tap mode "5 5 7" gives 2, the run of 5s at the bottom, though the 7 on top
    // decides what it takes.
    const struct {
        const char* what;
        const char* layers;
        const char* extra;
        SpecialGameplay mode;
        int offered;
        bool takes;
        int gives;
        int room;
    } cases[] = {
        {"a run of three on top", "1 2 2 2", "", SpecialGameplay::None, 2, false, 3, 0},
        {"a hidden layer ends the run", "1 ?2 2 2", "", SpecialGameplay::None, 2, false, 2, 0},
        {"the top colour only", "1 1", "", SpecialGameplay::None, 2, false, 2, 2},
        {"any colour into an empty tube", ". . . .", "", SpecialGameplay::None, 9, true, 0, 4},
        {"an empty tag tube takes its colour", "", kTag3, SpecialGameplay::None, 3, true, 0, 4},
        {"and no other", "", kTag3, SpecialGameplay::None, 4, false, 0, 4},
        {"a tag tube takes its colour on it", "3", kTag3, SpecialGameplay::None, 3, true, 1, 3},
        {"not on another top", "2", kTag3, SpecialGameplay::None, 2, false, 1, 3},
        {"a cover takes nothing", "1 1", kCover, SpecialGameplay::None, 1, false, 2, 2},
        {"nor does ice", "1 1", kFrozen, SpecialGameplay::None, 1, false, 2, 2},
        {"a lock box neither takes nor gives", "1 1", kLockBox, SpecialGameplay::None, 1, false, 0, 2},
        {"nor does a carpet", "1 1", kCarpet, SpecialGameplay::None, 1, false, 0, 2},
        {"a block takes but keeps", "1 1", kBlock, SpecialGameplay::None, 1, true, 0, 2},
        {"an ice tray takes", "1 1", kIceTray, SpecialGameplay::None, 1, true, 2, 2},
        {"a spawn tube holds one", "2", kSpawn, SpecialGameplay::None, 2, false, 1, 0},
        {"from the bottom in Tap mode", "5 5 7", "", SpecialGameplay::Tap, 7, true, 2, 1},
    };
    for (const auto& c : cases) {
        game.specialGameplay = c.mode;
        Bottle& tube = Tube(c.layers, c.extra);
        EXPECT_EQ(tube.IsCanAddColor(c.offered), c.takes) << c.what;
        EXPECT_EQ(tube.NumColorCanRemove(), c.gives) << c.what;
        EXPECT_EQ(tube.NumColorCanAdd(), c.room) << c.what;
    }
}

TEST_F(BottleTest, ATubeCompletesFullOfOneShownColourAndMarksItselfDone) {
    // A hidden layer prevents completion except in Blind mode. A spawn tube is full with its
    // single layer, but being full of one colour does not complete it.
    const struct {
        const char* layers;
        const char* extra;
        SpecialGameplay mode;
        bool complete;
    } cases[] = {
        {"4 4 4 4", "", SpecialGameplay::None, true},   {"?4 4 4 4", "", SpecialGameplay::None, false},
        {"?4 4 4 4", "", SpecialGameplay::Blind, true}, {"4 4 4 1", "", SpecialGameplay::None, false},
        {"4 4 4", "", SpecialGameplay::None, false},    {"4", kSpawn, SpecialGameplay::None, false},
    };
    for (const auto& [layers, extra, mode, complete] : cases) {
        // Set before the tube is made, because isDone is already decided during Init.
        game.specialGameplay = mode;
        Bottle& tube = Tube(layers, extra);
        EXPECT_EQ(tube.IsFullSameColor(), complete) << layers;
        EXPECT_EQ(tube.isDone, complete) << layers;
    }
}

TEST_F(BottleTest, WhichTubesCanBeLiftedTappedAsTargetsOrShuffled) {
    // Lifting and taking differ: a block, an ice tray, a lock box and a carpet cannot be lifted,
    // but only a cover and ice fail the second query. A lock box or carpet passes it and is still
    // refused by IsCanAddColor, so a target needs both checks.
    const struct {
        const char* what;
        const char* extra;
        bool cannotLift, cannotTake, cannotShuffle;
    } cases[] = {
        {"plain", "", false, false, false},        {"cover", kCover, true, true, true},
        {"ice", kFrozen, true, true, true},        {"block", kBlock, true, false, true},
        {"ice tray", kIceTray, true, false, true}, {"tag", kTag3, false, false, false},
        {"spawn", kSpawn, false, false, false},    {"lock box", kLockBox, true, false, true},
        {"carpet", kCarpet, true, false, true},
    };
    for (const auto& c : cases) {
        Bottle& tube = Tube("3", c.extra);
        EXPECT_EQ(tube.IsCannotClick(), c.cannotLift) << c.what;
        EXPECT_EQ(tube.IsCannotClickIsNotEmpty(), c.cannotTake) << c.what;
        EXPECT_EQ(tube.IsCannotMoveUp(), c.cannotShuffle) << c.what;
    }
    Bottle& empty = Tube(". . . .");
    // With no layers there is nothing to pour, so an empty tube without any obstacle cannot be
    // lifted either.
    EXPECT_TRUE(empty.IsCannotClick());
    Bottle& spawn = Tube("4", kSpawn);
    EXPECT_EQ(spawn.m_MaxColor, 1);
    EXPECT_EQ(spawn.NumInSpawnPool(), 2);
}

TEST_F(BottleTest, ALongTubeHoldsItsSlotsAndKeysFollowTheSlotsNotTheLayers) {
    // Seven slots make the capacity, while the two empty ones add no layer: 7 and 5.
    Bottle& tube = Tube(Record("1 1 . 2 2 2 .", R"("isLongBottle": true)"), TubeModel::Long10);
    EXPECT_EQ(tube.m_MaxColor, 7);
    EXPECT_EQ(tube.ColorCount(), 5);

    auto keyed = Record("1 . 2 3");
    // The key sits on the empty second slot. The layers close up to 1, 2, 3, but the key list
    // keeps all four slots, so the key stays at index 1 and does not move to the layer above the
    // gap.
    keyed->C[1].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 2});
    Bottle& withKey = Tube(keyed);
    ASSERT_EQ(withKey.m_LstCustomColorData.size(), 4U);
    EXPECT_EQ(withKey.m_LstCustomColorData[1]->KLT, 2);
    ASSERT_TRUE(withKey.keyElement);
    EXPECT_TRUE(withKey.keyElement->listKey[1]->IsActiveSelf());
    EXPECT_FALSE(withKey.keyElement->listKey[0]->IsActiveSelf());
}

TEST_F(BottleTest, ALockedMiniTubeOpensASlotForEachVideo) {
    game.isHaveMiniTube = true;
    game.miniTubeVer = 1;
    Bottle& tube = Tube(". . . .", R"("hasVideo": true)");
    ASSERT_TRUE(tube.isMiniBottle);
    // A locked tube counts as full although it holds no layer, because its open room is 0. The
    // room then follows the number of unlocks, 2 after two and 3 after three, and the fourth also
    // clears the lock.
    EXPECT_TRUE(tube.IsFull());
    EXPECT_EQ(tube.NumColorCanAdd(), 0);
    tube.UnLockBottle();
    tube.UnLockBottle();
    EXPECT_EQ(tube.NumColorCanAdd(), 2);
    tube.UnLockBottle();
    EXPECT_EQ(tube.NumColorCanAdd(), 3);
    tube.UnLockBottle();
    EXPECT_FALSE(tube.isLockBottle);
    EXPECT_EQ(tube.NumColorCanAdd(), 4);
}

TEST_F(BottleTest, ABlockGoesOnlyWhenItsTubeFillsWithOneColour) {
    Bottle& mixed = Tube("1 1", kBlock);
    // Fills the tube to 1 1 2 2: being full is not enough to free it.
    mixed.AddColor(2, 2, false);
    EXPECT_TRUE(mixed.IsBlocked());
    EXPECT_FALSE(mixed.isDone);

    Bottle& same = Tube("1 1", kBlock);
    same.AddColor(1, 2, false);
    EXPECT_FALSE(same.IsBlocked());
    EXPECT_TRUE(same.isDone);
    // The tube stops being blocked as soon as the layers match, while the block's view is still
    // there to play its last clip.
    EXPECT_EQ(Clip(same.blockElement->blockAnim), "day leo 2");
}

TEST_F(BottleTest, ARevealUncoversTheTopAndOneMoreOfItsColour) {
    const struct {
        const char* layers;
        bool reveals;
        const char* after;
    } cases[] = {{"1 ?2 ?2 ?2", true, "112"}, {"?2 ?1 ?2", true, "122"}, {"?1 2", false, "02"}, {"?1 ?1", true, "11"}};
    // The digits are layer states from the top: 0 shown, 1 uncovered, 2 hidden. "1 ?2 ?2 ?2" gives
    // 112 because at most two layers open, even with a third of the same colour below. "?2 ?1 ?2"
    // gives 122, as the second layer has another colour. With a shown top nothing happens and the
    // call returns false.
    for (const auto& [layers, reveals, after] : cases) {
        Bottle& tube = Tube(layers);
        EXPECT_EQ(tube.UnlockBlind(), reveals) << layers;
        std::string states;
        for (const auto& layer : tube.m_ListColor) states += std::to_string(layer->Id);
        // m_ListColor runs from the bottom up, so the text is turned round before it is compared.
        std::ranges::reverse(states);
        EXPECT_EQ(states.substr(0, std::string_view(after).size()), after) << layers << ", top first";
    }
}

TEST_F(BottleTest, HiddenLayersArePaintedHiddenAndAnUncoveredOneFadesIntoItsColour) {
    Bottle& tube = Tube("?2 ?2 1");
    const Ref<Skeleton> skeleton = tube.skeletonAnim->thisSkeletonControl();
    const auto body = [&](int layer) { return skeleton->GetSlot(rig::BodySlot(layer)).tint; };
    const auto surface = [&](int layer) { return skeleton->GetSlot(rig::SurfaceSlot(layer)).tint; };
    // Slots of the rig count from 1 at the bottom, unlike the list, which counts from 0.
    EXPECT_EQ(body(1), config.colorBlind);
    EXPECT_EQ(body(2), config.colorBlind);
    EXPECT_EQ(body(3), game.dictColor[1]);
    EXPECT_EQ(surface(3), game.dictTopColor[1]);

    // Takes the shown layer off the data alone, which leaves a hidden one on top without playing a
    // pour.
    tube.m_ListColor.pop_back();
    ASSERT_TRUE(tube.UnlockBlind());
    tube.ResetWaterColor(true, false);
    EXPECT_EQ(body(2), config.colorBlind) << "the reveal starts from the hidden colour";
    Wait(1);
    // Adds up the differences of the four channels, since a finished fade may miss the exact float
    // values.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f;
    };
    EXPECT_TRUE(near(body(2), game.dictColor[2]));
    EXPECT_TRUE(near(surface(2), game.dictTopColor[2]));
}

TEST_F(BottleTest, ACoverCountsOnlyItsColourAndGoesAtZero) {
    Bottle& tube = Tube("1 1", kCover);
    // Colour 3 is not the cover's colour, so the count stays at 2; each call with colour 2 then
    // lowers it by one.
    tube.RemoveCover(3);
    EXPECT_EQ(tube.CountCover(), 2);
    tube.RemoveCover(2);
    EXPECT_EQ(tube.CountCover(), 1);
    EXPECT_EQ(tube.coverElement->txtCover->GetText(), "1");
    tube.RemoveCover(2);
    // The rule goes at once, but the tube stays held by isMoving until the cover has left. Code
    // that needs the tube free has to check both.
    EXPECT_FALSE(tube.IsSpecial());
    EXPECT_TRUE(tube.isMoving);
    Wait(1.1);
    EXPECT_FALSE(tube.isMoving);
    tube.RemoveCover(2);  // harmless
    EXPECT_FALSE(tube.IsCannotClick());

    // The same view, back from the pool, covers the next tube whole.
    Wait(1);
    const Ref<BottleCover> used = tube.coverElement;
    tube.Init(Record("1 1", kCover), Vec3(0), 0, {});
    // Asserted, because the two checks below prove nothing about a used view unless it is the same
    // one that comes back. Its scale and visibility must be restored by the new set-up.
    ASSERT_EQ(tube.coverElement, used) << "from the pool";
    EXPECT_EQ(tube.coverElement->tubeCover->GetNode().Scale(), Vec3(1));
    EXPECT_TRUE(tube.coverElement->GetNode().IsActiveInTree());
}

TEST_F(BottleTest, StagedIceCracksStageByStage) {
    // Every count starts at the look "idle5", and each hit but the last moves one look down. Five
    // hits pass through idle4 to idle1 and then crack; two hits go to idle4 and crack from there.
    // A count of 1 cracks straight from the first look and so needs its own clip, "crack5".
    const struct {
        int count;
        std::vector<const char*> clips;
    } cases[] = {{5, {"idle4", "idle3", "idle2", "idle1", "crack"}}, {2, {"idle4", "crack"}}, {1, {"crack5"}}};
    for (const auto& [count, clips] : cases) {
        // Has to be set before the tube is made, as it is what gives the ice its staged look; the
        // plain ice test leaves it alone.
        game.isHaveAnimBreakIce = true;
        Bottle& tube = Tube("1 1", fmt::format(R"("OBIM": [{{"Id": 7, "Obj": {{"TA": {}}}}}])", count));
        ASSERT_EQ(tube.frozenElement->look(), BottleFrozen::Look::Staged);
        EXPECT_EQ(Clip(tube.frozenElement->animFrozen), "idle5");
        for (const char* clip : clips) {
            tube.RemoveFrozen();
            EXPECT_EQ(Clip(tube.frozenElement->animFrozen), clip) << count;
            Wait(0.6);
        }
        EXPECT_FALSE(tube.IsFrozen()) << count;
        Wait(1);
        EXPECT_FALSE(tube.isMoving) << count;
    }
}

TEST_F(BottleTest, PlainIceCountsDownAndCracksAtZero) {
    Bottle& tube = Tube("1 1", kFrozen);
    ASSERT_EQ(tube.frozenElement->look(), BottleFrozen::Look::Plain);
    tube.RemoveFrozen();
    EXPECT_TRUE(tube.IsFrozen());
    EXPECT_EQ(tube.frozenElement->txtFrozen->GetText(), "1");
    tube.RemoveFrozen();
    // The ice stops counting at the last hit, ahead of the cracking clip, which is looked for a
    // little later.
    EXPECT_FALSE(tube.IsFrozen());
    Wait(0.2);
    EXPECT_EQ(Clip(tube.frozenElement->animFrozen), "cracking");
}

TEST_F(BottleTest, SettingATubeUpAgainLeavesNoObstacleBehind) {
    auto record = Record("1 1 1", kCover);
    record->C[0].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 1});
    Bottle& tube = Tube(record);
    ASSERT_TRUE(tube.coverElement && tube.keyElement);
    // Kept before the next Init, which clears the tube's own reference.
    const Ref<BottleCover> cover = tube.coverElement;
    tube.Init(Record("2 2", kFrozen), Vec3(0), 1, {});
    EXPECT_FALSE(tube.coverElement);
    EXPECT_FALSE(tube.keyElement);
    EXPECT_TRUE(tube.frozenElement);
    // The old view may be destroyed, hidden or moved elsewhere; it fails only if it is still
    // alive, active and inside this tube.
    EXPECT_FALSE(cover && cover->GetNode().IsActiveInTree() && cover->GetNode().IsWithin(tube.GetNode()));
    tube.Init(Record("2 2"), Vec3(0), 1, {});
    EXPECT_FALSE(tube.frozenElement);
    EXPECT_TRUE(tube.dictBottleFeatureTranform.empty());
}

TEST_F(BottleTest, ALockedClickReachesNobody) {
    Bottle& tube = Tube("1");
    const Ref<PointerTarget> trigger = tube.m_Btn->Get<PointerTarget>();
    // The first press proves that the trigger is wired to the callback, so the count staying at 1
    // after the second is due to the lock.
    trigger->onDown.Emit({});
    tube.LockClick(true);
    trigger->onDown.Emit({});
    EXPECT_EQ(taps, 1);
}

TEST_F(BottleTest, AKeyWhoseBoxIsGoneStaysAndHoldsNothingUp) {
    auto record = Record("1 1 2 2");
    record->C[2].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 1});
    Bottle& tube = Tube(record);
    tube.m_ListColor.resize(2);
    // With no host there is no box to ask for. The key on index 2 is bare once two layers are off,
    // but it keeps its number and the tube must not wait for a flight that never starts.
    tube.CheckHaveKey(2);
    EXPECT_FALSE(tube.IsPlayingAnimtionLockBox);
    EXPECT_FALSE(tube.isMoving);
    EXPECT_EQ(tube.m_LstCustomColorData[2]->KLT, 1);
}

TEST_F(BottleTest, AnUndoReleasesNoKey) {
    auto record = Record("1 1 2 2");
    record->C[1].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 1});
    Bottle& tube = Tube(record);
    tube.RemoveColor(2, false, false, {});
    EXPECT_EQ(tube.ColorCount(), 2);
    EXPECT_FALSE(tube.IsPlayingAnimtionLockBox);
    Wait(2);
    EXPECT_EQ(tube.m_LstCustomColorData[1]->KLT, 1);
}

TEST_F(BottleTest, TheShufflesRevealComesOncePerTube) {
    Bottle& tube = Tube("?1 ?2 ?3 4");
    tube.UnLockRandomBlind();
    // The second call must change nothing: three layers are hidden, and exactly one may open.
    tube.UnLockRandomBlind();
    Wait(0.2);
    // The projection reads Id through each layer's pointer; a layer that was shown from the start
    // has another state and is not counted.
    const auto revealed = std::ranges::count(tube.m_ListColor, ColorData::kRevealed, &ColorData::Id);
    EXPECT_EQ(revealed, 1);
    EXPECT_EQ(tube.m_ListColor[0]->Id, ColorData::kRevealed) << "the lowest first";
}

TEST_F(BottleTest, AnUndoTakesBackOnlyAStarThatTheTubeEarned) {
    game.isHaveStarChest = true;
    player.level = 999;
    auto& chest = Spawn<StarChest::StarChestController>(nullptr);
    Controllers::Add(&chest);
    player.Part<StarChestRecord>().star = 5;
    Bottle& tube = Tube("3 3 3 3");
    ASSERT_TRUE(tube.IsFullSameColor());
    tube.RemoveColor(1, false, false, {});
    // A tube that is set up already full is complete but has earned nothing, so breaking it up
    // must leave the 5 stars alone.
    EXPECT_EQ(player.Part<StarChestRecord>().star, 5) << "this tube earned none";

    Bottle& earned = Tube("3 3 3 3");
    ASSERT_TRUE(earned.IsFullSameColor());
    // Set by hand in place of a played completion; the same undo now takes the count from 5 to 4.
    earned.hasEarnedStar = true;
    earned.RemoveColor(1, false, false, {});
    EXPECT_EQ(player.Part<StarChestRecord>().star, 4);
}

TEST_F(BottleTest, AShuffleWhoseRevealFillsATubeCompletesIt) {
    Bottle& tube = Tube("?3 3 3 3");
    ASSERT_TRUE(tube.m_ListBlind[0]->IsActiveSelf()) << "the hidden layer shows its overlay";
    // In the default mode the hidden bottom layer is all that keeps this tube from being complete.
    // Uncovering it finishes the tube within the call, and isInProgressDone still holds because no
    // frame has been stepped.
    tube.OnShuffle();
    EXPECT_TRUE(tube.isUnLockBlindFormShuffle);
    EXPECT_TRUE(tube.isDone);
    EXPECT_TRUE(tube.isInProgressDone);
}

TEST_F(BottleTest, AShuffleUndoRestoresTheOrderAndClearsDone) {
    Bottle& tube = Tube("1 2 1 2");
    const Layers before = tube.m_ListColor;
    tube.isDone = true;
    tube.m_ListColor = {before[3], before[2], before[1], before[0]};
    // Layers holds pointers, so the comparison below asks for the same layer objects in their old
    // order, not just equal colours.
    tube.RestoreColors(before);
    EXPECT_EQ(tube.m_ListColor, before);
    EXPECT_FALSE(tube.isDone);
}

TEST_F(BottleTest, ATubeTellsItsBoardOfItsCompletionInTheOrderOfItsSteps) {
    game.isHaveStarChest = true;
    player.level = 999;
    auto& chest = Spawn<StarChest::StarChestController>(nullptr);
    Controllers::Add(&chest);
    // Hides the fixture's node of the same name in this test only; Tube still puts its tubes under
    // that node.
    RecordingHost& board = Spawn<RecordingHost>(nullptr);
    host = &board;
    Bottle& from = Tube("3 . . .");
    Bottle& to = Tube("3 3 3 .");
    Pour(from, to, 1);
    Wait(4);
    // Completion starts before the rise ends, and the star comes last, after the board has heard
    // of the completed tube.
    ASSERT_EQ(board.told, (std::vector<std::string>{"completing", "rise ended", "completed", "star"}));
    // Index 2 is "completed" and index 0 "completing"; the small slack allows for rounding in the
    // summed frame times.
    EXPECT_GE(board.times[2] - board.times[0], 0.5 - 1e-6) << "the follow-ups wait for the cork";
    EXPECT_TRUE(to.hasEarnedStar);

    // Nor does a tube need a board to pour and complete.
    host = nullptr;
    Bottle& alone = Tube("3 3 3 .");
    Pour(Tube("3 . . ."), alone, 1);
    Wait(4);
    EXPECT_TRUE(alone.isDone);
    EXPECT_FALSE(alone.isInProgressDone);
    EXPECT_EQ(board.told.size(), 4U);
}

TEST_F(BottleTest, AKeyTellsItsBoardWhenItTurnsAndTheTubeIsFreeByTheLastOne) {
    RecordingHost& board = Spawn<RecordingHost>(nullptr);
    // Must be there before CheckHaveKey asks for it; without a box the keys would stay where they
    // are.
    board.box = Spawn<LockBox>(nullptr);
    host = &board;
    auto record = Record("1 2 2 2");
    record->C[1].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 3});
    record->C[2].CBIM = std::make_shared<CustomColorData>(CustomColorData{.KLT = 3});
    Bottle& tube = Tube(record);
    // Leaves only the bottom layer, so the keys on indexes 1 and 2 both come free in one check of
    // three removed layers.
    tube.m_ListColor.resize(1);
    tube.CheckHaveKey(3);
    // The board is asked once for each key, even though both carry the same number.
    EXPECT_EQ(board.asked, (std::vector<int>{3, 3}));
    EXPECT_TRUE(tube.isMoving);
    EXPECT_TRUE(tube.IsPlayingAnimtionLockBox);
    Wait(2);
    // Both keys turn before the single landing message, which lacks "tube held": isMoving was
    // cleared first.
    EXPECT_EQ(board.told, (std::vector<std::string>{"key 3", "key 3", "keys landed"}));
    EXPECT_FALSE(tube.IsPlayingAnimtionLockBox);
    // A used key is wiped from its slot, unlike one that found no box, so it cannot be released
    // again.
    EXPECT_EQ(tube.m_LstCustomColorData[1]->KLT, 0);
    EXPECT_EQ(tube.m_LstCustomColorData[2]->KLT, 0);
}

}  // namespace
}  // namespace Kavri
