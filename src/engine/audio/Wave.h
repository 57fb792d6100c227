#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// A baked sound: mono, 16 bits.
struct Wave {
    enum class Part { Header, Whole };

    /// None for a file that is missing, cut short or not laid out as the synthesiser writes it.
    static std::optional<Wave> Read(const std::filesystem::path& file, Part part = Part::Whole);

    int sampleRate = 0;
    double seconds = 0;
    std::vector<int16_t> samples;
};

}  // namespace engine
