#include "engine/audio/Audio.h"

#include <filesystem>

#include "base/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"
#include "platform/Files.h"

namespace engine {

namespace {

/// Clips up to this long are read as soon as there is an output; longer ones are music, read when first played.
constexpr double kLongestReadAhead = 20;

using Headers = std::map<std::string, Wave, std::less<>>;

/// Every shipped clip by its name, with its length but no samples.
Headers ReadHeaders() {
    Headers headers;
    const std::filesystem::path folder = platform::AssetFolder() / "sounds";
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() != ".wav") continue;
        std::optional<Wave> wave = Wave::Read(entry->path(), Wave::Part::Header);
        if (wave) headers.emplace(entry->path().lexically_relative(folder).replace_extension().generic_string(), *wave);
    }
    return headers;
}

const std::shared_future<Headers>& HeadersAhead() {
    static const std::shared_future<Headers> headers = std::async(std::launch::async, ReadHeaders).share();
    return headers;
}

std::shared_ptr<const Wave> ReadWhole(const std::filesystem::path& file) {
    return std::make_shared<const Wave>(Wave::Read(file).value_or(Wave()));
}

}  // namespace

Audio::Audio() {
    ReadAhead();
}

Audio::~Audio() {
    *m_IsClosing = true;
}

void Audio::ReadAhead() {
    (void)HeadersAhead();
}

void Audio::OpenOutput() {
    if (m_Output) return;
    auto mixer = std::make_unique<Mixer>();
    // Kept even where there is no sound card: letting go of the sound system waits for its search for cards to end,
    // about a tenth of a second.
    m_Output = std::make_unique<AudioOutput>(*mixer);
    if (!m_Output->IsOpen()) return;
    m_Mixer = std::move(mixer);
    ReadSamplesAhead();

    // Music begun before has yet to be heard.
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
    return clip ? Header(clip).seconds : 0;
}

const Wave& Audio::Header(const AudioClip& clip) {
    static const Wave kNone;
    const Wave*& kept = m_Headers[clip.name];
    if (!kept) {
        const Headers& headers = HeadersAhead().get();
        const auto found = headers.find(clip.name);
        if (found == headers.end()) base::LogError("The sound '{}' is missing or damaged", clip.name);
        kept = found == headers.end() ? &kNone : &found->second;
    }
    return *kept;
}

Mixer::ComingWave Audio::Samples(const AudioClip& clip) {
    Mixer::ComingWave& coming = m_Samples[clip.name];
    if (!coming.valid()) coming = std::async(std::launch::async, ReadWhole, clip.File()).share();
    return coming;
}

void Audio::ReadSamplesAhead() {
    std::vector<std::pair<std::filesystem::path, std::promise<std::shared_ptr<const Wave>>>> reads;
    for (const auto& [name, header] : HeadersAhead().get()) {
        if (header.seconds > kLongestReadAhead || m_Samples.contains(name)) continue;
        const AudioClip clip{name};
        auto& [file, promise] = reads.emplace_back(clip.File(), std::promise<std::shared_ptr<const Wave>>());
        m_Samples[name] = promise.get_future().share();
    }
    // Every promise is kept, so that no stream waits for ever; as the world ends the rest are left empty.
    m_ReadingAhead = std::async(std::launch::async, [reads = std::move(reads), isClosing = m_IsClosing]() mutable {
        for (auto& [file, promise] : reads) {
            promise.set_value(*isClosing ? std::make_shared<const Wave>() : ReadWhole(file));
        }
    });
}

}  // namespace engine
