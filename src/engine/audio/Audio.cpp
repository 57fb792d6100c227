#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenOutput() {
    if (m_Output) return;
    auto mixer = std::make_unique<Mixer>();
    // Kept even where there is no sound card: letting go of the sound system waits for its search for cards to end,
    // about a tenth of a second.
    m_Output = std::make_unique<AudioOutput>(*mixer);
    if (!m_Output->IsOpen()) return;
    m_Mixer = std::move(mixer);

    // What was read before holds no samples, and music begun before has yet to be heard.
    m_Waves.clear();
    for (const auto& voice : m_Voices) {
        if (voice->isLoop && voice->IsPlaying()) voice->SendStart();
    }
}

void Audio::SetOutputPaused(bool isPaused) {
    if (m_Output) m_Output->SetPaused(isPaused);
}

Voice& Audio::AddVoice() {
    return *m_Voices.emplace_back(std::make_unique<Voice>(*this, m_Voices.size()));
}

double Audio::ClipLength(const AudioClip& clip) {
    return clip ? Load(clip)->seconds : 0;
}

const std::shared_ptr<const Wave>& Audio::Load(const AudioClip& clip) {
    std::shared_ptr<const Wave>& kept = m_Waves[clip.name];
    if (!kept) {
        std::optional<Wave> wave = Wave::Read(clip.File(), m_Mixer ? Wave::Part::Whole : Wave::Part::Header);
        if (!wave) base::LogError("The sound '{}' is missing or damaged", clip.name);
        kept = std::make_shared<Wave>(std::move(wave).value_or(Wave()));
    }
    return kept;
}

}  // namespace engine
