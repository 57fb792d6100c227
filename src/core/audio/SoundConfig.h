/*
 * Holds the clips of the different sound versions side by side as fields, behind getters that let
 * a caller name a sound and not a version. SoundVer() gives the running version, and three
 * predicates turn it into a yes or no. SoundController draws on the table for more than playback:
 * it takes its music from GetBGM, compares clips with GetSfxButton, and asks IsHelperSound which
 * of its playing voices carry a helper's sound.
 */
#pragma once

#include <vector>

#include "base/Record.h"
#include "engine/audio/AudioClip.h"

namespace Kavri {

/// The table of clips. Its getters choose between the base set and the set of the running sound version; an empty
/// answer means that this version is silent there. The `v3_` and `v4_` names are one ahead of their versions, 2 and 3.
struct SoundConfig {
    using Clip = engine::AudioClip;

    // Static, so the version does not belong to any one table. The predicates below ask for it on
    // each call and keep no copy; at 0, or any other value outside 1 to 3, all three answer false.
    static int SoundVer();
    // Goes with the `v1_` fields, whose prefix is the version's own number, unlike `v3_` and
    // `v4_`. When SoundVer() is 2, only IsV3() is true.
    static bool IsV2() { return SoundVer() == 1; }
    static bool IsV3() { return SoundVer() == 2; }
    static bool IsV4() { return SoundVer() == 3; }

    Clip GetSfxButton() const;
    Clip GetTubeComplete() const;
    // An empty answer makes SoundController::PlayBGM return before it stops anything, so music
    // that is already running goes on.
    Clip GetBGM(bool isMenu) const;
    Clip GetFastWhoosh() const;
    // SoundController lowers the music for a clip whose own name is "fireworks", whichever getter
    // or field it came from. The same holds for "level_lose" and "logo_win"; a clip of another
    // name plays as a plain effect.
    Clip GetFireworks() const;
    Clip GetGoldFly() const;
    Clip GetGold() const;
    Clip GetCoinFly() const;
    Clip GetLevelWin() const;
    Clip GetLevelLose() const;
    Clip GetOrderbagOpen() const;
    Clip GetOrderbagClosed() const;
    Clip GetOrderbagWhoosh() const;
    Clip GetTubeInBag() const;
    Clip GetHiddenWaterReveal() const;
    Clip GetUncoverTube() const;
    Clip GetUncoverTubeCheckMark() const;
    Clip GetIceBreakCrack() const;
    Clip GetIceBreakFull() const;
    Clip GetHelperAddTube() const;
    Clip GetHelperRedo(int numColor) const;
    Clip GetHelperShuffle() const;
    Clip GetHelperMagicwandActivate() const;
    Clip GetTubeCork() const;
    Clip GetTubeDown() const;
    Clip GetTubeUp() const;
    Clip GetNewFeatureUnlocked() const;
    Clip GetCompleteBag() const;
    Clip GetMenuButtonSwish() const;
    Clip GetDailyBonusOpenBox() const;
    Clip GetRewardGet() const;
    Clip GetRewardIconWhoosh() const;
    Clip GetBoatRacePopupGuide() const;
    Clip GetBoatRaceBoatMove() const;
    Clip GetJourneyUnlocked() const;

    /// The sound of `numColor` layers poured into a tube that then holds `currentColorCount`.
    Clip GetWaterSound(int numColor, int currentColorCount) const;
    // Decides which playing clips hold back the button's click in SoundController::PlaySound.
    bool IsHelperSound(const Clip& clip) const;

    // The base set.
    Clip background, unlockNewFeatureGP, coinFly, openChest, fastWhoosh, fireworks, gold, gold_fly, level_lose,
        level_win, sfx_button, tube_cork, tube_down, tube_up, tube_complete, green_check, un_cover_tube, un_block_tube,
        reward_item, sfx_ice_break, sfx_add_tube, sfx_unlock_bag, sfx_wood_break, sfx_curtain_roll,
        sfx_curtain_complete, sfx_completebag, sfx_open_gift;

    // Sound version 1.
    std::vector<Clip> water_short, water_long;
    // The five `v1_` fields would otherwise share their names with clips of the base set, such as
    // tube_cork. Near twins without a prefix are separate fields too: uncover_tube here,
    // un_cover_tube in the base set.
    Clip fast_whoosh_level, logo_win, gold_to_bar, uncover_tube, uncover_tube_checkmark, icetube_crack, icetube_break,
        hidden_water_reveal, orderbag_open, orderbag_closed, orderbag_whoosh, tube_in_bag, helper_add_tube,
        helper_redo_short, helper_redo_long, helper_shuffle, v1_sfx_button, v1_tube_cork, v1_tube_down, v1_tube_up,
        v1_level_lose, newfeature_unlocked;

    /// By combo step, in every version.
    std::vector<Clip> sfxCombo;

    // Sound version 2.
    Clip v3_goldtobar, v3_INGAME_BGM_LOOP, v3_MENU_BGM_LOOP, v3_water_pour_1, v3_water_pour_2, v3_water_pour_3,
        v3_tube_cork, v3_tube_up, v3_tube_down, v3_orderbag_whoosh, v3_orderbag_clossed, v3_helper_add_bottles,
        v3_menubutton_swish, v3_dailybonus_openbox, v3_reward_get, v3_reward_icon_whoosh, v3_boatrace_popup_guide,
        v3_newfeature_unlocked, v3_journey_unlocked, v3_logo_win, v3_helper_magicwand_activate;

    // Sound version 3.
    Clip v4_bgm_loop, v4_waterpour_1, v4_waterpour_2, v4_waterpour_3, v4_waterpour_4, v4_tube_cork, v4_tube_up,
        v4_tube_down, v4_uncover_tube, v4_icetube_break, v4_helper_add_bottles, v4_helper_shuffles, v4_order_completed,
        v4_boatrace_popup_guide, v4_boatrace_boat_move, v4_goldtobar, v4_menubutton_swish, v4_dailybonus_openbox,
        v4_reward_get, v4_reward_icon_whoosh, v4_journey_unlocked, v4_logowin, v4_sfx_button;

    // Repeats the data members in the order of their declaration, single clips and vectors alike.
    // A field added, renamed or removed above has to be changed here as well.
    FIELDS(background, unlockNewFeatureGP, coinFly, openChest, fastWhoosh, fireworks, gold, gold_fly, level_lose,
           level_win, sfx_button, tube_cork, tube_down, tube_up, tube_complete, green_check, un_cover_tube,
           un_block_tube, reward_item, sfx_ice_break, sfx_add_tube, sfx_unlock_bag, sfx_wood_break, sfx_curtain_roll,
           sfx_curtain_complete, sfx_completebag, sfx_open_gift, water_short, water_long, fast_whoosh_level, logo_win,
           gold_to_bar, uncover_tube, uncover_tube_checkmark, icetube_crack, icetube_break, hidden_water_reveal,
           orderbag_open, orderbag_closed, orderbag_whoosh, tube_in_bag, helper_add_tube, helper_redo_short,
           helper_redo_long, helper_shuffle, v1_sfx_button, v1_tube_cork, v1_tube_down, v1_tube_up, v1_level_lose,
           newfeature_unlocked, sfxCombo, v3_goldtobar, v3_INGAME_BGM_LOOP, v3_MENU_BGM_LOOP, v3_water_pour_1,
           v3_water_pour_2, v3_water_pour_3, v3_tube_cork, v3_tube_up, v3_tube_down, v3_orderbag_whoosh,
           v3_orderbag_clossed, v3_helper_add_bottles, v3_menubutton_swish, v3_dailybonus_openbox, v3_reward_get,
           v3_reward_icon_whoosh, v3_boatrace_popup_guide, v3_newfeature_unlocked, v3_journey_unlocked, v3_logo_win,
           v3_helper_magicwand_activate, v4_bgm_loop, v4_waterpour_1, v4_waterpour_2, v4_waterpour_3, v4_waterpour_4,
           v4_tube_cork, v4_tube_up, v4_tube_down, v4_uncover_tube, v4_icetube_break, v4_helper_add_bottles,
           v4_helper_shuffles, v4_order_completed, v4_boatrace_popup_guide, v4_boatrace_boat_move, v4_goldtobar,
           v4_menubutton_swish, v4_dailybonus_openbox, v4_reward_get, v4_reward_icon_whoosh, v4_journey_unlocked,
           v4_logowin, v4_sfx_button)
};

}  // namespace Kavri
