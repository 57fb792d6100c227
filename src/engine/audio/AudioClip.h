#pragma once

#include <filesystem>
#include <string>

#include "base/Json.h"

namespace engine {

/// Names a sound: its recipe's path under assets/sounds, without the extension. An empty name is "no sound".
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::filesystem::path File() const;
    /// Whether the game ships a sound of this name.
    bool Exists() const;
};

/// In a record a clip is its name. Reading one that the game does not ship throws JsonError.
base::Json WriteJson(const AudioClip& clip);
void ReadJson(const base::Json& json, AudioClip& clip);

}  // namespace engine
