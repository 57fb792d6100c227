/*
 * Finds a clip's .wav file from its name and converts clips to and from JSON.
 */
#include "engine/audio/AudioClip.h"

#include "platform/Files.h"

namespace engine {

std::filesystem::path AudioClip::File() const {
    return platform::AssetFolder() / "sounds" / (name + ".wav");
}

bool AudioClip::Exists() const {
    return platform::FileExists(File());
}

base::Json WriteJson(const AudioClip& clip) {
    return clip.name;
}

void ReadJson(const base::Json& json, AudioClip& clip) {
    clip.name = json.IsNull() ? "" : json.AsString();
    // An empty name skips the check, since it means no sound.
    if (clip && !clip.Exists()) throw base::JsonError("there is no sound named '" + clip.name + "'");
}

}  // namespace engine
