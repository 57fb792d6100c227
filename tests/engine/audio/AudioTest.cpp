/*
 * Checks sound from the mixer up to the shipped files without needing a sound device. The mixer
 * tests feed in one steady wave and read the mixed samples, so gain, pitch, looping and fading
 * each show as a plain number or a count. The voice tests step a world and ask only whether a
 * voice is playing, and the last test reads the sound files themselves.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

/// A tenth of a second at half of full scale, and at half of the mixer's rate.
std::shared_ptr<const Wave> SteadyWave() {
    // Half the mixer's rate makes it resample even at pitch 1, where each sample of the wave has
    // to last for two of the output.
    constexpr int kRate = Mixer::kSampleRate / 2;
    return std::make_shared<Wave>(Wave{kRate, 0.1, std::vector<int16_t>(kRate / 10, 16384)});
}

// The mixer keeps its place between calls, so a second call hears what follows the first.
std::vector<float> MixFor(Mixer& mixer, double seconds) {
    std::vector<float> output(static_cast<size_t>(seconds * Mixer::kSampleRate));
    mixer.Mix(output);
    return output;
}

TEST(Mixer, PlaysAWaveForItsLengthAtItsPitch) {
    for (const float pitch : {1.0f, 2.0f, 0.8f}) {
        Mixer mixer;
        mixer.Start(0, SteadyWave(), 0.5f, pitch, false);
        const std::vector<float> output = MixFor(mixer, 0.3);
        // Half of full scale at a gain of 0.5 gives 0.25, whatever the pitch.
        EXPECT_FLOAT_EQ(output[100], 0.25f);
        // Pitch shortens the wave: 0.1 seconds last 0.05 at pitch 2 and 0.125 at 0.8, all within
        // the 0.3 mixed. Two samples are allowed for rounding at the end.
        EXPECT_NEAR(std::ranges::count_if(output, [](float s) { return s != 0; }), Mixer::kSampleRate * 0.1 / pitch, 2);
    }
}

TEST(Mixer, LoopsWithoutASeamAndFadesOutWhenStopped) {
    Mixer mixer;
    mixer.Start(3, SteadyWave(), 1, 1.1f, true);
    MixFor(mixer, 0.05);
    // At pitch 1.1 a loop lasts about 0.09 seconds, so this stretch crosses the seam several
    // times, at places that fall between samples. A gap or a wrong blend would differ from 0.5.
    EXPECT_TRUE(std::ranges::all_of(MixFor(mixer, 0.5), [](float s) { return s == 0.5f; }));

    mixer.Stop(3);
    // Setting the gain of a stopped channel must not bring it back: the fade still starts from 0.5
    // and reaches 0.
    mixer.SetGain(3, 1);
    const std::vector<float> output = MixFor(mixer, 0.1);
    EXPECT_NEAR(output.front(), 0.5f, 0.001f);
    EXPECT_EQ(output.back(), 0);
}

TEST(Mixer, KeepsAPileOfSoundsWithinFullScale) {
    Mixer mixer;
    for (size_t channel = 0; channel < 3; ++channel) mixer.Start(channel, SteadyWave(), 1, 1, false);
    // Three waves of 0.5 add up to 1.5, which has to come out between 0.9 and 1.
    EXPECT_NEAR(MixFor(mixer, 0.05).back(), 0.95f, 0.05f);
}

TEST(Mixer, StartsAWaveStillBeingReadOnceItComesUnlessStoppedFirst) {
    for (const bool isStopped : {false, true}) {
        Mixer mixer;
        std::promise<std::shared_ptr<const Wave>> reading;
        mixer.Start(1, reading.get_future().share(), 0.5f, 1, false);
        // Mixing must give silence and not wait for the read; the promise is kept on this same
        // thread further down, so a wait would never end.
        EXPECT_TRUE(std::ranges::all_of(MixFor(mixer, 0.05), [](float s) { return s == 0; }));
        if (isStopped) mixer.Stop(1);
        MixFor(mixer, 0.01);
        reading.set_value(SteadyWave());
        const std::vector<float> output = MixFor(mixer, 0.3);
        // The wave plays in full from its first sample once it arrives; the time spent waiting is
        // not cut off its start.
        EXPECT_EQ(std::ranges::count_if(output, [](float s) { return s != 0; }),
                  isStopped ? 0 : Mixer::kSampleRate / 10)
            << isStopped;
        EXPECT_FLOAT_EQ(output.front(), isStopped ? 0 : 0.25f);
    }
}

TEST(Voice, KeepsTimeByTheWorldsClockWithOrWithoutAnOutput) {
    // Lets the output be opened on a machine without sound hardware; it has to be set before
    // OpenOutput.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool hasOutput : {false, true}) {
        World world;
        Audio& audio = PerWorld<Audio>();
        if (hasOutput) audio.OpenOutput();
        Voice& voice = audio.AddVoice();
        voice.clip = {"level_win"};
        voice.pitch = 2;
        voice.Play();
        // A time scale of 0 must not hold the voice. At pitch 2 the clip lasts half its length, so
        // it still plays after 0.49 of it and has ended after 0.51.
        Time::SetScale(0);
        world.Step(audio.ClipLength(voice.clip) * 0.49);
        EXPECT_TRUE(voice.IsPlaying());
        world.Step(audio.ClipLength(voice.clip) * 0.02);
        EXPECT_FALSE(voice.IsPlaying());
    }
}

TEST(Voice, ReportsAMissingClipOnceAndStaysIdle) {
    const World world;
    const LogCapture log;
    Voice& voice = PerWorld<Audio>().AddVoice();
    voice.clip = {"no_such_sound"};
    // A looping voice would not end by itself, so being idle can only come from the missing clip.
    voice.isLoop = true;
    voice.Play();
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_THROW(ReadJson("no_such_sound", voice.clip), base::JsonError);
}

TEST(BakedSounds, AreAudibleUnclippedAndEndWhereTheyBegin) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::AssetFolder() / "sounds")) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path());
        const std::optional<Wave> wave = Wave::Read(entry.path());
        ASSERT_TRUE(wave && !wave->samples.empty());
        const int peak = *std::max_element(wave->samples.data(), wave->samples.data() + wave->samples.size());
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 30000);
        // Nearly equal first and last samples let a sound repeat without a click.
        EXPECT_NEAR(wave->samples.front(), wave->samples.back(), 500);
        ++count;
    }
    // An empty folder would run none of the checks above and pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace engine
