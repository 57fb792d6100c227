// The experiments' handlers, by start date. "Update" runs for the player's current experiment with its variant v;
// most of its writes hold for every variant, so the control value is written unless v picks the change, and most are
// gated by A, the remote switch isApplyThisAbTest. "Apply" turns on one variant's switches, from the remote list.
// "Result" writes what an experiment settled on, for everyone whose experiment is newer.
#include "core/state/Game.h"
#include "services/remote/ABTestController.h"

namespace Kavri {
namespace {

using Game = Kavri::Game;

/// The bundle of switches that two experiments turn on together.
void AbAndroid(Game& g, bool c) {
    // Lines behind "if (c)" leave the current value alone when c is false, while plain lines write
    // the off value. A call with false is therefore not a no-op: it clears isHaveDailyChallenge,
    // for one, but keeps maxLevel.
    if (c) g.isSFAver = 2;
    g.isLoopLevelV2 = c;
    g.isAnimOrderV2 = c;
    if (c) g.levelDesignVer = 11;
    // Assignment replaces the whole list, so after this 11 is the sole entry, whatever was there
    // before.
    if (c) g.lstLevelDesignApply = {11};
    if (c) g.maxLevel = 230;
    if (c) g.levelStartLoop = 101;
    if (c) g.isOverrideLevelV9 = true;
    g.isHaveDailyChallenge = c;
    // The challenge version and flowVer move with the switch: true gives 2 and 2, false puts both
    // back to 1.
    g.verDailyChallenge = c ? 2 : 1;
    g.flowVer = c ? 2 : 1;
    g.isHaveTagLevel = c;
    g.isHaveGiftBox = c;
    g.versionDataGiftBox = c ? 1 : 0;
    g.isHaveNewColorAfter9 = c;
    g.isHaveMountainRace = c;
    g.isHaveDailyTask = c;
    g.isDailyTaskVer = c ? 1 : 0;
    // Turned on here but not off: with c false, a daily reward that another handler granted stays,
    // and so do the two versions below.
    if (c) g.isHaveDailyReward = true;
    if (c) g.tagLevelVer = 1;
    if (c) g.dailyRewardVer = 1;
}

// clang-format off
ABTestController::HandlerTable MakeHandlers() {
    // The date becomes part of the key as text, so UPDATE(20260210) fills "UpdateAb20260210", and
    // a lookup has to build exactly that string. Each of UPDATE, APPLY and RESULT opens a lambda
    // body that END closes, so what stands between them is one handler. Repeating a kind and date
    // would replace the earlier entry.
    ABTestController::HandlerTable h;
    // `is(k)` is "v is k and A holds".
#define UPDATE(date) h["UpdateAb" #date] = [](Game & g, int v, bool A) { auto is = [v, A](int k) { return v == k && A; };
// Apply and Result share Update's signature because one table holds all three kinds. The unnamed
// arguments are ignored: Apply looks at v but not at A, Result at neither.
#define APPLY(date) h["ApplyAb" #date] = [](Game & g, int v, bool) {
#define RESULT(date) h["ResultAb" #date] = [](Game & g, int, bool) {
#define END };

    // The variant number is itself the design version, so v = 2 writes 2 whatever A says. The cast
    // to void keeps the unused helper from raising a warning.
    UPDATE(20260210) g.levelDesignVer = v; (void)is; END
    RESULT(20260210) (void)g; END

    UPDATE(20260225) (void)is;
        // Variant and version part ways at the end: 0 gives 0 and 1 gives 1, but 2 gives 3.
        // Another v leaves the version as it was.
        if (v == 0) g.levelDesignVer = 0;
        if (v == 1) g.levelDesignVer = 1;
        if (v == 2) g.levelDesignVer = 3;
    END
    RESULT(20260225) (void)g; END

    UPDATE(20260226) (void)is;
        // The two changes exclude each other: variant 2 leaves levelDesignVer alone and variant 1
        // leaves isSFAver alone. Control writes just the false switch.
        if (v == 2) {
            g.isSFAver = 2;
            g.isHaveRemoteSFA = true;
        } else if (v == 1) {
            g.levelDesignVer = 3;
            g.isHaveRemoteSFA = false;
        } else {
            g.isHaveRemoteSFA = false;
        }
    END
    RESULT(20260226) g.levelDesignVer = 1; END

    UPDATE(20260303) (void)is;
        // The numbers run crosswise, 2 to version 5 and 1 to version 6, so the version can't be
        // computed from v.
        if (v == 2) g.levelDesignVer = 5;
        if (v == 1) g.levelDesignVer = 6;
    END
    RESULT(20260303) g.levelDesignVer = 3; g.maxLevel = 100; g.levelStartLoop = 21; END

    UPDATE(20260306) (void)is;
        // Written for each variant, so 0, 2 and 3 clear the switch. The versions below have no
        // control value and stay as they are for variants 0 and 1.
        g.isLoopLevelV2 = v == 1;
        if (v == 3) g.levelDesignVer = 4;
        if (v == 2) g.levelDesignVer = 5;
    END
    RESULT(20260306) (void)g; END

    UPDATE(20260310) (void)is;
        // Only variant 1 has the challenge; variant 2 gets false here and then its own pair of
        // versions.
        g.isHaveDailyChallenge = v == 1;
        if (v == 2) {
            g.isSFAver = 3;
            g.levelDesignVer = 3;
        }
    END
    RESULT(20260310) g.isSFAver = 2; g.isLoopLevelV2 = true; END

    UPDATE(20260315) (void)is;
        // Variant 2 differs from control in the loop switch alone: v = 2 writes version 1 and
        // true, v = 0 writes version 1 and false.
        g.isSFAver = v == 1 ? 2 : 1;
        g.isLoopLevelV2 = v == 2;
    END
    RESULT(20260315) (void)g; END

    UPDATE(20260317) (void)is;
        // Shared by all variants including control, so this version is not what the experiment
        // compares.
        g.isSFAver = 2;
        g.isHaveMiniTube = v == 2;
        if (v == 3) g.levelDesignVer = 6;
        if (v == 1) g.levelDesignVer = 7;
    END
    RESULT(20260317) g.levelDesignVer = 4; END

    UPDATE(20260320) (void)g; (void)is; END
    RESULT(20260320) g.levelDesignVer = 4; g.maxLevel = 100; g.levelStartLoop = 14; END

    UPDATE(20260322) (void)is;
        // Each variant changes one field and there is no control value, so v = 0 leaves both
        // fields untouched.
        if (v == 3) g.isSFAver = 4;
        if (v == 2) g.isSFAver = 5;
        if (v == 1) g.levelDesignVer = 8;
    END
    RESULT(20260322) (void)g; END

    UPDATE(20260328) (void)is;
        g.isHaveMiniTube = v == 1;
        if (v == 2) g.levelDesignVer = 7;
    END
    RESULT(20260328) g.isSFAver = 1; g.isLoopLevelV2 = false; END

    UPDATE(20260329) (void)is;
        // v equals at most one of the three numbers, so at most one of these switches ends up true
        // and the others are cleared.
        g.isHaveGiftBox = v == 1;
        g.isHaveUnlockElementByRA = v == 2;
        g.isHaveBannerAds = v == 3;
    END
    RESULT(20260329) (void)g; END

    UPDATE(20260401) (void)is;
        g.isHaveWinstreak = v == 1;
        if (v == 2) g.addBagVer = 3;
    END
    RESULT(20260401)
        g.lstLevelDesignApply = {3, 4};
        // The current version 4 is also a member of the list written above it.
        g.levelDesignVer = 4;
        g.maxLevel = 100;
        g.levelStartLoop = 14;
    END

    UPDATE(20260410)
        if (v == 1) g.levelDesignVer = 10;
        // From here A counts: variant 2 with A false writes false, the same as control. The design
        // version of variant 1 above depends on v alone.
        g.isHaveHelperKey = is(2);
        g.isAnimOrderV2 = is(3);
        g.soundVer = is(4) ? 1 : 0;
    END
    APPLY(20260410)
        if (v == 3) g.isAnimOrderV2 = true;
        if (v == 2) g.isHaveHelperKey = true;
    END
    RESULT(20260410) (void)g; END

    UPDATE(20260416)
        g.isOverrideLevelV9 = is(1);
        // Variant 2 is one change spread over three fields. With v = 2 and A true they become 2,
        // true and 2; with A false they become 1, false and 1.
        g.flowVer = is(2) ? 2 : 1;
        g.isHaveDailyChallenge = is(2);
        g.verDailyChallenge = is(2) ? 2 : 1;
        // Outside the comparison: it is on for each variant, and the result below turns it on for
        // players of newer experiments as well.
        g.isHaveAxonTracking = true;
    END
    RESULT(20260416) g.isHaveAxonTracking = true; END

    UPDATE(20260430)
        if (is(1)) g.levelDesignVer = 11;
        // Four independent switches, one per variant from 2 to 5. Variant 1 clears them all and
        // differs from control by its design version.
        g.isHaveWinstreak = is(2);
        g.isHaveLeaderboard = is(3);
        g.isHaveAddTubeSuggestion = is(4);
        g.isHaveAddTubeUnlimited = is(5);
    END
    RESULT(20260430) g.isAnimOrderV2 = true; END

    UPDATE(20260501)
        if (is(3)) {
            // Version, last level and loop start describe one level set, so they are written
            // together. Without variant 3 none of them is touched.
            g.levelDesignVer = 12;
            g.maxLevel = 230;
            g.levelStartLoop = 101;
        }
        if (is(2)) g.isSFAver = 6;
        g.isHaveDailyTask = is(1);
    END
    APPLY(20260501)
        if (v == 3) {
            // Same three values as in Update. The order of the lines is free because no write
            // reads another.
            g.levelStartLoop = 101;
            g.maxLevel = 230;
            g.levelDesignVer = 12;
        }
        if (v == 2) g.isSFAver = 6;
        if (v == 1) g.isHaveDailyTask = true;
    END
    RESULT(20260501)
        g.isOverrideLevelV9 = true;
        // The same list, loop start and maximum as the result of 20260401, but levelDesignVer is
        // left as it stands.
        g.lstLevelDesignApply = {3, 4};
        g.levelStartLoop = 14;
        g.maxLevel = 100;
    END

    UPDATE(20260503)
        g.isHaveDailyChallenge = is(1);
        // Tied to variant 1 along with the challenge switch and flowVer; changing the variant
        // number means changing all three lines.
        g.verDailyChallenge = is(1) ? 2 : 1;
        g.flowVer = is(1) ? 2 : 1;
        g.isOverrideLevelV9 = is(2);
        g.isHaveTagLevel = is(3);
        g.isHaveCombo = is(4);
    END
    RESULT(20260503)
        g.levelDesignVer = 11;
        // This list, the maximum and the loop start are also written by the result of 20260501. If
        // both run, the later call decides: either {3, 4}, 100 and 14, or {11}, 230 and 101.
        g.lstLevelDesignApply = {11};
        g.maxLevel = 230;
        g.levelStartLoop = 101;
    END

    UPDATE(20260505)
        g.isAnimOrderV2 = is(1);
        g.isHaveHelperKey = is(2);
    END
    APPLY(20260505)
        if (v == 2) g.isHaveHelperKey = true;
        if (v == 1) g.isAnimOrderV2 = true;
    END
    RESULT(20260505) (void)g; END

    UPDATE(20260510)
        g.isHavePiggyBank = is(1);
        // The frozen settings have a control value, so they are reset for variants 0, 1, 3 and 4:
        // those get 6, 6 and 3, while variant 2 gets 4, 4 and 4.
        g.numCycleCanAddFrozen = is(2) ? 4 : 6;
        g.weightFrozenLoop = is(2) ? 4 : 6;
        g.maxFrozenPerBottle = is(2) ? 4 : 3;
        if (is(2)) {
            // The new version joins 11 in the list instead of replacing it. Unlike the frozen
            // settings, these two have no control value.
            g.levelDesignVer = 13;
            g.lstLevelDesignApply = {11, 13};
        }
        g.isHaveStarChest = is(3);
        g.isHaveGiftBox = is(4);
        // Without variant 4 the box is switched off above and its data version keeps the old
        // number.
        if (is(4)) g.versionDataGiftBox = 1;
    END
    APPLY(20260510)
        if (v == 1) g.isHavePiggyBank = true;
        if (v == 2) {
            // Apply carries the changed values and no control values, so for another v these
            // fields keep what they had.
            g.weightFrozenLoop = 4;
            g.numCycleCanAddFrozen = 4;
            g.maxFrozenPerBottle = 4;
            g.levelDesignVer = 13;
            g.lstLevelDesignApply = {11, 13};
        }
        if (v == 3) g.isHaveStarChest = true;
        if (v == 4) {
            g.isHaveGiftBox = true;
            g.versionDataGiftBox = 1;
        }
    END
    RESULT(20260510)
        g.isOverrideLevelV9 = true;
        g.isHaveDailyChallenge = true;
        g.verDailyChallenge = 2;
        g.flowVer = 2;
        g.isHaveTagLevel = true;
    END

    UPDATE(20260512)
        if (is(1)) {
            // Adds 11 to the list {3, 4} that older results write, and moves the loop start and
            // maximum along with it. levelDesignVer is not part of this variant.
            g.lstLevelDesignApply = {3, 4, 11};
            g.levelStartLoop = 101;
            g.maxLevel = 230;
        }
        g.isHaveJourneyEndgame = is(2);
    END
    APPLY(20260512)
        if (v == 2) g.isHaveJourneyEndgame = true;
        if (v == 1) {
            g.lstLevelDesignApply = {3, 4, 11};
            g.levelStartLoop = 101;
            g.maxLevel = 230;
        }
    END
    RESULT(20260512) (void)g; END

    UPDATE(20260518)
        g.isHaveMountainRace = is(1);
        // One switch per variant; control and a false A clear all three.
        g.isHaveEndlessPortal = is(2);
        g.isHaveDailyReward = is(3);
    END
    APPLY(20260518)
        if (v == 3) g.isHaveDailyReward = true;
        if (v == 2) g.isHaveEndlessPortal = true;
        if (v == 1) g.isHaveMountainRace = true;
    END
    RESULT(20260518) g.isHaveGiftBox = true; g.versionDataGiftBox = 1; END

    UPDATE(20260520)
        g.isHaveTagLevel = is(2);
        // The version is written for variant 2 alone, whereas the switch above is cleared for the
        // others.
        if (is(2)) g.tagLevelVer = 2;
        g.flowVer = is(3) ? 2 : 1;
        g.isHaveDailyChallenge = is(3);
        g.verDailyChallenge = is(3) ? 2 : 1;
        g.isHaveGiftBox = is(1);
        if (is(1)) g.versionDataGiftBox = 1;
    END
    APPLY(20260520)
        if (v == 3) {
            g.flowVer = 2;
            g.isHaveDailyChallenge = true;
        }
        if (v == 2) g.isHaveTagLevel = true;
        if (v == 1) {
            g.isHaveGiftBox = true;
            g.versionDataGiftBox = 1;
        }
    END
    RESULT(20260520) g.isOverrideLevelV9 = true; g.isHaveHelperKey = true; END

    UPDATE(20260525)
        g.isHaveCombo = is(1);
        // Control writes 1 as well, so a version 2 from elsewhere does not survive in the other
        // variants.
        g.verCombo = is(1) ? 2 : 1;
        if (is(2)) {
            // A whole level set with its frozen limits. It is skipped as a unit for the other
            // variants, which keep their present levels.
            g.levelDesignVer = 16;
            g.levelStartLoop = 153;
            g.maxLevel = 264;
            g.numCycleCanAddFrozen = 4;
            g.maxFrozenPerBottle = 4;
            g.lstLevelDesignApply = {11, 16};
        }
        g.isHaveDailyTask = is(3);
        if (is(3)) g.isDailyTaskVer = 1;
        // Only the data version is compared here: variant 4 gets 2 and the rest 1, and whether the
        // box is shown is left to other handlers.
        g.versionDataGiftBox = is(4) ? 2 : 1;
    END
    APPLY(20260525)
        if (v == 4) g.versionDataGiftBox = 2;
        if (v == 3) {
            g.isHaveDailyTask = true;
            g.isDailyTaskVer = 1;
        }
        if (v == 1) {
            g.isHaveCombo = true;
            g.verCombo = 2;
        }
    END
    RESULT(20260525) g.isHaveNewColorAfter9 = true; END

    UPDATE(20260526)
        const bool P = v >= 1 && A;
        // P is true for both test variants, which share these frozen settings: 5, 7 and 4 against
        // the control's 6, 6 and 3. What separates the two is the loop start, 14 or 101, and the
        // level set that variant 2 adds.
        g.numCycleCanAddFrozen = P ? 5 : 6;
        g.weightFrozenLoop = P ? 7 : 6;
        // No control value here: with A false the loop start keeps its present number.
        if (is(1)) g.levelStartLoop = 14;
        if (is(2)) g.levelStartLoop = 101;
        g.isLoopLevelV2 = P;
        g.maxFrozenPerBottle = P ? 4 : 3;
        if (is(2)) {
            g.levelDesignVer = 15;
            g.maxLevel = 200;
        }
    END
    APPLY(20260526)
        if (v == 2) {
            g.numCycleCanAddFrozen = 5;
            g.levelStartLoop = 101;
            g.isLoopLevelV2 = true;
            g.maxFrozenPerBottle = 4;
            g.levelDesignVer = 15;
            g.maxLevel = 200;
        }
        if (v == 1) {
            g.numCycleCanAddFrozen = 5;
            g.weightFrozenLoop = 7;
            g.levelStartLoop = 14;
            g.isLoopLevelV2 = true;
            g.maxFrozenPerBottle = 4;
        }
    END
    RESULT(20260526) g.isHaveGiftBox = true; g.versionDataGiftBox = 1; g.isSFAver = 6; END

    UPDATE(20260601)
        if (is(1)) g.soundVer = 2;
        // Control is version 2, not 1, so variants 1, 3 and 4 write 2 too.
        g.verDailyChallenge = is(2) ? 4 : 2;
        g.isHaveSRAGoldJourney = is(3);
        g.isHaveAnimBottleDoneV2 = is(4);
        // Variant 4 is a pair of effects, this one and the bottle animation, which go on and off
        // together.
        g.isHaveShakeFrozen = is(4);
    END
    APPLY(20260601)
        if (v == 1) g.soundVer = 2;
        if (v == 2) g.verDailyChallenge = 4;
        if (v == 3) g.isHaveSRAGoldJourney = true;
        if (v == 4) {
            g.isHaveAnimBottleDoneV2 = true;
            g.isHaveShakeFrozen = true;
        }
    END
    RESULT(20260601) g.isHaveMountainRace = true; g.isHaveDailyReward = true; END

    UPDATE(20260602)
        g.verGiantTube = is(1) ? 2 : 1;
        g.isHaveMountainRace = is(2);
        g.isHaveDailyReward = is(3);
        // Variant 3 raises two versions at once. For the others both go back to 1, including
        // tagLevelVer, although isHaveTagLevel is not touched.
        g.dailyRewardVer = is(3) ? 2 : 1;
        g.tagLevelVer = is(3) ? 2 : 1;
    END
    APPLY(20260602)
        if (v == 3) {
            g.isHaveDailyReward = true;
            g.dailyRewardVer = 2;
            g.tagLevelVer = 2;
        }
        if (v == 2) g.isHaveMountainRace = true;
        if (v == 1) g.verGiantTube = 2;
    END
    RESULT(20260602) (void)g; END

    UPDATE(20260606)
        g.verDynamicLevel = is(1) ? 1 : 0;
        g.isHaveAnimBreakIce = is(2);
        // This switch follows the variant alone. With v = 3 and A false it is still true, while
        // the three gated fields around it fall back to control.
        g.isHaveEventWorldCup = v == 3;
        g.isHaveFakeTube = is(4);
    END
    APPLY(20260606)
        if (v == 1) g.verDynamicLevel = 1;
        if (v == 2) g.isHaveAnimBreakIce = true;
        if (v == 3) g.isHaveEventWorldCup = true;
        if (v == 4) g.isHaveFakeTube = true;
    END
    RESULT(20260606) g.isHaveDailyTask = true; g.isDailyTaskVer = 1; END

    UPDATE(20260607)
        if (is(1)) {
            // Variant 1 only adds: when it does not hold, none of these six fields is reset, not
            // even the loop switch.
            g.isSFAver = 2;
            g.levelDesignVer = 11;
            g.lstLevelDesignApply = {11};
            g.maxLevel = 230;
            g.levelStartLoop = 101;
            g.isLoopLevelV2 = true;
        }
        const bool B = is(2);
        // Variant 2 turns on daily task, tag level and daily challenge together. When B is false
        // the switches are cleared and flowVer returns to 1, but the version numbers behind "if
        // (B)" are kept.
        g.isHaveDailyTask = B;
        if (B) g.isDailyTaskVer = 1;
        if (B) g.tagLevelVer = 2;
        g.isHaveTagLevel = B;
        g.flowVer = B ? 2 : 1;
        g.isHaveDailyChallenge = B;
        if (B) g.verDailyChallenge = 2;
    END
    APPLY(20260607)
        if (v == 2) {
            g.isHaveDailyTask = true;
            g.isDailyTaskVer = 1;
            g.tagLevelVer = 2;
            g.isHaveTagLevel = true;
            g.flowVer = 2;
            g.isHaveDailyChallenge = true;
            g.verDailyChallenge = 2;
        }
        if (v == 1) {
            g.levelDesignVer = 11;
            g.isSFAver = 2;
            g.lstLevelDesignApply = {11};
            g.maxLevel = 230;
            g.levelStartLoop = 101;
            g.isLoopLevelV2 = true;
        }
    END
    RESULT(20260607) (void)g; END

    UPDATE(20260616)
        g.verPopupHelper = is(1) ? 1 : 0;
        // Variants 2 and 4 have no control value and leave the old version in place, while the
        // popup and task data fields around them are reset to 0.
        if (is(2)) g.verGiantTube = 2;
        g.isDailyTaskDataVer = is(3) ? 1 : 0;
        if (is(4)) g.verDailyChallenge = 5;
    END
    APPLY(20260616)
        if (v == 1) g.verPopupHelper = 1;
        if (v == 2) g.verGiantTube = 2;
        if (v == 3) g.isDailyTaskDataVer = 1;
        if (v == 4) g.verDailyChallenge = 5;
    END
    RESULT(20260616) g.verDynamicLevel = 1; g.isHaveAnimBreakIce = true; g.isHaveFakeTube = true; END

    UPDATE(20260617) AbAndroid(g, is(1)); END
    APPLY(20260617) if (v == 1) AbAndroid(g, true); END
    RESULT(20260617) g.isHaveDailyReward = true; g.dailyRewardVer = 2; END

    UPDATE(20260622)
        g.verGiantTube = is(1) ? 3 : is(2) ? 4 : 1;
        g.verAskSFA = is(3) ? 1 : 0;
        if (is(4)) g.verDynamicLevel = 2;
    END
    APPLY(20260622)
        if (v == 1) g.verGiantTube = 3;
        if (v == 2) g.verGiantTube = 4;
        if (v == 3) g.verAskSFA = 1;
        if (v == 4) g.verDynamicLevel = 2;
    END
    RESULT(20260622) (void)g; END

    UPDATE(20260623)
        g.isHaveMountainRace = is(1);
        // Here control resets the tube version to 1, so a 3 or 4 written earlier is lost.
        g.verGiantTube = is(2) ? 2 : 1;
    END
    APPLY(20260623)
        if (v == 2) g.verGiantTube = 2;
        if (v == 1) g.isHaveMountainRace = true;
    END
    RESULT(20260623) (void)g; END

    UPDATE(20260630) g.isHaveLeaderboard = is(1); END
    APPLY(20260630) if (v == 1) g.isHaveLeaderboard = true; END
    RESULT(20260630)
        g.levelDesignVer = 14;
        g.levelStartLoop = 120;
        g.maxLevel = 333;
        g.numCycleCanAddFrozen = 4;
        g.maxFrozenPerBottle = 4;
        g.weightFrozenLoop = 4;
        // Version 14 and its list {11, 14} go with the loop start and maximum above; a newer level
        // set has to replace all four.
        g.lstLevelDesignApply = {11, 14};
        g.verPopupHelper = 1;
        g.verDailyChallenge = 5;
    END

    UPDATE(20260701)
        g.isHavePopupFirstOpen = v == 1;
        g.verDynamicLevel = is(2) ? 1 : 0;
    END
    APPLY(20260701)
        if (v == 2) g.verDynamicLevel = 1;
        if (v == 1) g.isHavePopupFirstOpen = true;
    END
    RESULT(20260701)
        g.isSFAver = 2;
        g.levelDesignVer = 11;
        // Repeats the level set of 20260607's first variant. It overlaps with the result of
        // 20260630, so when both run the later one decides between {11} and {11, 14}.
        g.lstLevelDesignApply = {11};
        g.maxLevel = 230;
        g.levelStartLoop = 101;
        g.isLoopLevelV2 = true;
        g.isHaveNewColorAfter9 = true;
    END

    UPDATE(20260707)
        const bool B = is(1);
        // Variant 1 brings three features as one bundle, along with version 2 of the task data.
        // The switches are cleared otherwise, the data version is not.
        g.isHaveOceanTreasure = B;
        g.isHaveCardCollection = B;
        g.isHaveLuckyWheel = B;
        if (B) g.isDailyTaskDataVer = 2;
        if (is(2)) g.soundVer = 3;
    END
    APPLY(20260707)
        if (v == 2) g.soundVer = 3;
        if (v == 1) {
            g.isHaveOceanTreasure = true;
            g.isHaveCardCollection = true;
            g.isHaveLuckyWheel = true;
            g.isDailyTaskDataVer = 2;
        }
    END
    RESULT(20260707) (void)g; END

    UPDATE(20260708)
        AbAndroid(g, true);
        // Has to follow the AbAndroid call, which runs for all variants and sets this version to
        // 2. In the opposite order the 5 would be overwritten.
        if (is(1)) g.verDailyChallenge = 5;
        if (is(2)) g.soundVer = 3;
    END
    APPLY(20260708)
        if (v == 2) g.soundVer = 3;
        if (v == 1) g.verDailyChallenge = 5;
    END
    RESULT(20260708) (void)g; END

    // The daily version of the daily tasks, one list a day with a final chest, in place of the weekly missions.
    UPDATE(20260802)
        if (is(1)) {
            // Both fields are needed: the switch shows the tasks, and 0 replaces the 1 that other
            // handlers pair with it. Without variant 1 the player keeps the present mode.
            g.isHaveDailyTask = true;
            g.isDailyTaskVer = 0;
        }
    END
    APPLY(20260802)
        if (v == 1) {
            g.isHaveDailyTask = true;
            g.isDailyTaskVer = 0;
        }
    END
    RESULT(20260802) (void)g; END

#undef UPDATE
#undef APPLY
#undef RESULT
#undef END
    return h;
}
// clang-format on

}  // namespace

// The table is built on the first call and then lives until the program ends, so the returned
// reference stays valid and later calls cost no rebuilding. The language guarantees that the
// static is initialised once, even if threads race to it.
const ABTestController::HandlerTable& ABTestController::Handlers() {
    static const HandlerTable table = MakeHandlers();
    return table;
}

}  // namespace Kavri
