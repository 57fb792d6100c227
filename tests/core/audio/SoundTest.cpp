/*
 * Plays clips through SoundController and looks them up in SoundConfig, in a world whose time
 * moves only when a test steps it. The music starts first and holds the first voice, and effects
 * take the voices after it. The sound version and the player's settings are shared state that both
 * classes read, so a test changes them before the call it checks. The names collected in played
 * show what really started, as a silenced or missing clip leaves none.
 */
#include <gmock/gmock.h>

#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace Kavri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The controller with the shipped sounds, and its music playing.
class Sound : public testing::Test {
protected:
    Sound() {
        // The music starts before the hook is set, so its first clip is not in played.
        sound.PlayBGM(true);
        PerWorld<Audio>().onPlayed = [this](const AudioClip& clip) { played.push_back(clip.name); };
    }

    static void SetVersion(int version) { IDataExt::Game().soundVer = version; }
    const Voice& Music() const { return *sound.Voices().front(); }
    // Steps slightly past the clip's length, so that its voice is idle afterwards.
    void Finish(const AudioClip& clip) { world.Step(PerWorld<Audio>().ClipLength(clip) + 0.01); }

    World world;
    SoundController& sound = world.Root().AddChild().Add<SoundController>();
    SoundConfig& clips = *IDataExt::Config().soundConfig;
    PlayerSecret& player = IDataExt::PlayerData();
    std::vector<std::string> played;
};

TEST_F(Sound, ReusesAnIdleVoiceAndAddsOneOnlyWhenAllAreBusy) {
    sound.PlaySound(clips.tube_up);
    sound.PlaySound(clips.tube_up);
    // Both overlapping clips end here, so tube_down finds an idle voice. The empty clip takes
    // none, which leaves the music and two effect voices.
    Finish(clips.tube_up);
    sound.PlaySound(clips.tube_down);
    sound.PlaySound(AudioClip());
    EXPECT_EQ(sound.Voices().size(), 3U);
    EXPECT_THAT(played, ElementsAre("tube_up", "tube_up", "tube_down"));
}

TEST_F(Sound, SettingsSilenceEffectsAndMusicSeparately) {
    sound.PlaySound(clips.tube_complete);
    player.isSound = false;
    // The event carries the setting to voices that are already playing; voice 1 still holds
    // tube_complete.
    sound.OnEventRaise(EventList::GamePlay::ON_SOUND_SETTING, {});
    sound.PlaySound(clips.tube_up);
    EXPECT_TRUE(sound.Voices()[1]->IsMuted());
    EXPECT_FALSE(Music().IsMuted());

    player.isSound = true;
    player.isMusic = false;
    sound.OnEventRaise(EventList::GamePlay::ON_SOUND_SETTING, {});
    // A jingle follows the music setting: with music off it does not play and the volume is not
    // lowered, while the plain effect after it is heard.
    sound.PlaySound(clips.level_lose);
    sound.PlaySound(clips.tube_down);
    EXPECT_TRUE(Music().IsMuted());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.7f);
    EXPECT_THAT(played, ElementsAre("tube_complete", "tube_down"));
}

TEST_F(Sound, AJingleLowersTheMusicWhileItPlays) {
    for (const AudioClip& jingle : {clips.logo_win, clips.fireworks, clips.level_lose}) {
        sound.PlaySound(jingle);
        world.Step(0.5);
        // While a jingle plays, the music drops to a fifth of its volume, 0.7 * 0.2 = 0.14.
        EXPECT_FLOAT_EQ(Music().Volume(), 0.14f) << jingle.name;
        Finish(jingle);
        EXPECT_FLOAT_EQ(Music().Volume(), 0.7f) << jingle.name;
    }
}

TEST_F(Sound, AHelpersSoundDropsTheButtonClick) {
    sound.PlaySound(clips.GetHelperAddTube());
    sound.PlaySound(clips.GetSfxButton());
    Finish(clips.GetHelperAddTube());
    sound.PlaySound(clips.GetSfxButton());
    EXPECT_THAT(played, ElementsAre("helper_add_tube", "button"));
}

TEST_F(Sound, MusicSwitchesOnlyWhereHomeAndLevelDiffer) {
    // In the starting version home and level share their music, so nothing is started anew.
    sound.OnEventRaise(EventList::GamePlay::NEW_GAME, {});
    EXPECT_THAT(played, IsEmpty());

    SetVersion(2);
    player.isMusic = false;
    sound.OnEventRaise(EventList::GamePlay::NEW_GAME, {});
    sound.OnEventRaise(EventList::GamePlay::GO_MAIN, {});
    EXPECT_THAT(played, ElementsAre("music_level", "music_home"));
    // Music that is switched off still changes clips, only muted, and the old voice stops so that
    // two never run together.
    EXPECT_EQ(std::ranges::count_if(sound.Voices(), &Voice::IsPlaying), 1);
    EXPECT_TRUE(sound.Voices().back()->IsMuted());
}

TEST_F(Sound, ThePourGoesByVersionLayersAndLevel) {
    struct Case {
        int version, layers, total;
        const char* name;
    };
    // Version 0 names a clip by the layers poured and by total less layers, held within 0 to 3: 4
    // of 20 gives 16, so 3, and 3 of 0 gives 0. The pattern must match the whole name, so an empty
    // one means no clip.
    const Case cases[] = {{0, 1, 1, "Audioclips/water_1-0v[12]"},
                          {0, 2, 4, "Audioclips/water_2-2v[12]"},
                          {0, 4, 20, "Audioclips/water_4-3v[12]"},
                          {0, 3, 0, "Audioclips/water_3-0v[12]"},
                          {0, 99, 99, ""},
                          {1, 1, 3, "pour_(deep_)?1"},
                          {1, 4, 4, "pour_(deep_)?[23]"},
                          {2, 4, 4, "pour_3"},
                          {3, 9, 9, "pour_deep_4"},
                          {3, 0, 2, ""}};
    for (const auto& [version, layers, total, name] : cases) {
        SetVersion(version);
        EXPECT_THAT(clips.GetWaterSound(layers, total).name, MatchesRegex(name));
    }
}

TEST_F(Sound, AVersionWithoutItsOwnClipFallsBackToTheBaseSet) {
    SetVersion(3);
    EXPECT_EQ(clips.GetTubeUp(), clips.v4_tube_up);
    // No crack is given while this version has a break clip of its own; once that is emptied
    // below, the base crack returns.
    EXPECT_FALSE(clips.GetIceBreakCrack());
    clips.v4_tube_up = clips.v4_icetube_break = clips.v4_waterpour_1 = {};
    EXPECT_EQ(clips.GetTubeUp(), clips.tube_up);
    EXPECT_EQ(clips.GetIceBreakCrack(), clips.sfx_ice_break);
    EXPECT_THAT(clips.GetWaterSound(1, 2).name, MatchesRegex("Audioclips/water_1-1v[12]"));
}

}  // namespace
}  // namespace Kavri
