/*
 * Picks the clip for each game sound according to the sound version in force. Most getters pass a
 * base clip and its alternatives to Choose, which falls back to the base when the version has
 * none. Others test the version first and return an empty clip to keep a sound silent. Pours and
 * the redo helper also depend on how many layers move.
 */
#include "core/audio/SoundConfig.h"

#include <algorithm>

#include "core/audio/AudioInfo.h"
#include "core/framework/Pool.h"
#include "core/state/Game.h"
#include "core/util/RandomHelper.h"

namespace Kavri {

namespace {

using Clip = SoundConfig::Clip;

/// What sound versions 1 to 3 play in place of a base clip.
struct Alternatives {
    // The numbers run one behind the checks: version1 goes with IsV2, version2 with IsV3 and
    // version3 with IsV4. A field left out of the braces stays empty, which Choose reads as no
    // alternative.
    Clip version1, version2, version3;
};

// An alternative has to exist as well as match the version. GetLevelLose names only version1, so
// under IsV4 it returns level_lose.
Clip Choose(const Clip& base, const Alternatives& alternatives) {
    if (SoundConfig::IsV2() && alternatives.version1) return alternatives.version1;
    if (SoundConfig::IsV3() && alternatives.version2) return alternatives.version2;
    if (SoundConfig::IsV4() && alternatives.version3) return alternatives.version3;
    return base;
}

/// For a sound that the base set does not have.
Clip Choose(const Alternatives& alternatives) {
    // With an empty base, versions that have no alternative stay silent.
    return Choose({}, alternatives);
}

/// The first clip is for one layer, the second for two, and the last for all the rest.
Clip ByLayers(int numColor, const std::vector<Clip>& clips) {
    // `clips` must not be empty, as its size is reduced by one for the index. With three clips, 2
    // layers give the second and 5 give the third.
    if (numColor < 1) return {};
    return clips[std::min(static_cast<size_t>(numColor), clips.size()) - 1];
}

/// One of two takes, whose pitch starts from the level that the tube was at.
Clip RecordedPour(int numColor, int currentColorCount) {
    constexpr int kHighestStart = 3;
    // currentColorCount includes the layers being poured, so taking them off leaves the level
    // before the pour. A count of 4 with 2 poured gives 2, and the name water_2-2v1 or
    // water_2-2v2.
    const int layersBelow = std::clamp(currentColorCount - numColor, 0, kHighestStart);
    const Clip clip{fmt::format("Audioclips/water_{}-{}v{}", numColor, layersBelow, RandomHelper::Range(1, 3))};
    // Not each combination needs a recording; a missing one gives an empty clip.
    return clip.Exists() ? clip : Clip();
}

}  // namespace

int SoundConfig::SoundVer() {
    return Pool::Get<Game>().soundVer;
}

Clip SoundConfig::GetSfxButton() const {
    return Choose(sfx_button, {.version1 = v1_sfx_button, .version3 = v4_sfx_button});
}

Clip SoundConfig::GetTubeComplete() const {
    // Returns an empty clip outright, since a fallback would bring back the base sound.
    return IsV4() ? Clip() : tube_complete;
}

Clip SoundConfig::GetBGM(bool isMenu) const {
    // Only IsV3 has separate music for the menu and the level; elsewhere isMenu makes no
    // difference.
    return Choose(background, {.version2 = isMenu ? v3_MENU_BGM_LOOP : v3_INGAME_BGM_LOOP, .version3 = v4_bgm_loop});
}

Clip SoundConfig::GetFastWhoosh() const {
    // IsV4 is tested first because leaving version3 out would play fastWhoosh, not silence.
    return IsV4() ? Clip() : Choose(fastWhoosh, {.version1 = fast_whoosh_level});
}

Clip SoundConfig::GetFireworks() const {
    return IsV4() ? Clip() : Choose(fireworks, {.version1 = logo_win});
}

Clip SoundConfig::GetGoldFly() const {
    return Choose(gold_fly, {.version1 = gold_to_bar, .version2 = v3_goldtobar, .version3 = v4_goldtobar});
}

Clip SoundConfig::GetGold() const {
    return gold;
}

Clip SoundConfig::GetCoinFly() const {
    return IsV3() || IsV4() ? Clip() : coinFly;
}

Clip SoundConfig::GetLevelWin() const {
    return Choose(level_win, {.version1 = logo_win, .version2 = v3_logo_win, .version3 = v4_logowin});
}

Clip SoundConfig::GetLevelLose() const {
    return Choose(level_lose, {.version1 = v1_level_lose});
}

Clip SoundConfig::GetOrderbagOpen() const {
    return Choose({.version1 = orderbag_open});
}

Clip SoundConfig::GetOrderbagClosed() const {
    return Choose({.version1 = orderbag_closed, .version2 = v3_orderbag_clossed});
}

Clip SoundConfig::GetOrderbagWhoosh() const {
    return Choose({.version1 = orderbag_whoosh, .version2 = v3_orderbag_whoosh});
}

Clip SoundConfig::GetTubeInBag() const {
    return Choose({.version1 = tube_in_bag});
}

Clip SoundConfig::GetHiddenWaterReveal() const {
    return Choose({.version1 = hidden_water_reveal});
}

Clip SoundConfig::GetUncoverTube() const {
    return Choose(un_cover_tube, {.version1 = uncover_tube, .version3 = v4_uncover_tube});
}

Clip SoundConfig::GetUncoverTubeCheckMark() const {
    return Choose({.version1 = uncover_tube_checkmark});
}

Clip SoundConfig::GetIceBreakCrack() const {
    // When the IsV4 break clip exists, GetIceBreakFull plays it and the crack stays silent.
    // Without that clip both getters return sfx_ice_break.
    return IsV4() && v4_icetube_break ? Clip() : Choose(sfx_ice_break, {.version1 = icetube_crack});
}

Clip SoundConfig::GetIceBreakFull() const {
    return Choose(sfx_ice_break, {.version1 = icetube_break, .version3 = v4_icetube_break});
}

Clip SoundConfig::GetHelperAddTube() const {
    return Choose(sfx_add_tube,
                  {.version1 = helper_add_tube, .version2 = v3_helper_add_bottles, .version3 = v4_helper_add_bottles});
}

Clip SoundConfig::GetHelperRedo(int numColor) const {
    // One layer takes the short clip and two or more the long one; a count below 1 gives silence,
    // as do the other versions.
    return IsV2() || IsV3() ? ByLayers(numColor, {helper_redo_short, helper_redo_long}) : Clip();
}

Clip SoundConfig::GetHelperShuffle() const {
    return Choose({.version1 = helper_shuffle, .version2 = helper_shuffle, .version3 = v4_helper_shuffles});
}

Clip SoundConfig::GetHelperMagicwandActivate() const {
    return Choose({.version2 = v3_helper_magicwand_activate});
}

Clip SoundConfig::GetTubeCork() const {
    return Choose(tube_cork, {.version1 = v1_tube_cork, .version2 = v3_tube_cork, .version3 = v4_tube_cork});
}

Clip SoundConfig::GetTubeDown() const {
    return Choose(tube_down, {.version1 = v1_tube_down, .version2 = v3_tube_down, .version3 = v4_tube_down});
}

Clip SoundConfig::GetTubeUp() const {
    return Choose(tube_up, {.version1 = v1_tube_up, .version2 = v3_tube_up, .version3 = v4_tube_up});
}

Clip SoundConfig::GetNewFeatureUnlocked() const {
    return Choose({.version1 = newfeature_unlocked, .version2 = v3_newfeature_unlocked});
}

Clip SoundConfig::GetCompleteBag() const {
    return Choose(sfx_completebag, {.version3 = v4_order_completed});
}

Clip SoundConfig::GetMenuButtonSwish() const {
    return Choose({.version2 = v3_menubutton_swish, .version3 = v4_menubutton_swish});
}

Clip SoundConfig::GetDailyBonusOpenBox() const {
    return Choose({.version2 = v3_dailybonus_openbox, .version3 = v4_dailybonus_openbox});
}

Clip SoundConfig::GetRewardGet() const {
    return Choose({.version2 = v3_reward_get, .version3 = v4_reward_get});
}

Clip SoundConfig::GetRewardIconWhoosh() const {
    return Choose({.version2 = v3_reward_icon_whoosh, .version3 = v4_reward_icon_whoosh});
}

Clip SoundConfig::GetBoatRacePopupGuide() const {
    return Choose({.version2 = v3_boatrace_popup_guide, .version3 = v4_boatrace_popup_guide});
}

Clip SoundConfig::GetBoatRaceBoatMove() const {
    return Choose({.version3 = v4_boatrace_boat_move});
}

Clip SoundConfig::GetJourneyUnlocked() const {
    return Choose({.version2 = v3_journey_unlocked, .version3 = v4_journey_unlocked});
}

// Each version has its own way to choose: IsV4 has a clip for each count up to four, IsV3 up to
// three, and IsV2 draws from a short or a long set. The base version leaves the clip empty and
// goes on to the recorded pours.
Clip SoundConfig::GetWaterSound(int numColor, int currentColorCount) const {
    Clip clip;
    if (IsV4()) {
        clip = ByLayers(numColor, {v4_waterpour_1, v4_waterpour_2, v4_waterpour_3, v4_waterpour_4});
    } else if (IsV3()) {
        clip = ByLayers(numColor, {v3_water_pour_1, v3_water_pour_2, v3_water_pour_3});
    } else if (IsV2() && numColor >= 1) {
        // AudioInfo is used here only for its random draw from a list.
        clip = AudioInfo(numColor == 1 ? water_short : water_long, false).clip;
    }
    // Also catches a version whose clip for this count is empty.
    return clip ? clip : RecordedPour(numColor, currentColorCount);
}

// Compares with what the getters return now, so a clip that belongs only to another version is not
// recognised. The empty clip is ruled out first, because it would equal the result of any helper
// that is silent in this version. Redo is asked for 1 and 2 layers to cover both of its lengths.
bool SoundConfig::IsHelperSound(const Clip& clip) const {
    return clip && (clip == GetHelperAddTube() || clip == GetHelperRedo(1) || clip == GetHelperRedo(2) ||
                    clip == GetHelperShuffle() || clip == GetHelperMagicwandActivate());
}

}  // namespace Kavri
