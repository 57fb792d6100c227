/*
 * Reads a fixed header, checks it against the one accepted layout and the file's size, then loads
 * the samples unconverted.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "the file is read straight into memory");

// Mirrors the file byte for byte: the fields fall on their natural alignment, so there is no
// padding and the size is 44. Reordering or resizing one breaks reading.
struct WaveHeader {
    char riff[4];
    uint32_t riffSize;
    char waveFormat[8];
    uint32_t formatSize;
    uint16_t encoding;
    uint16_t channels;
    int32_t sampleRate;
    uint32_t byteRate;
    uint16_t frameSize;
    uint16_t bits;
    char data[4];
    uint32_t dataSize;

    bool IsMono16() const {
        return std::string_view(waveFormat, sizeof waveFormat) == "WAVEfmt " &&
               std::string_view(data, sizeof data) == "data" && channels == 1 && bits == 16 && sampleRate > 0;
    }
};

}  // namespace

std::optional<Wave> Wave::Read(const std::filesystem::path& file, Part part) {
    std::ifstream stream(file, std::ios::binary);
    WaveHeader header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsMono16()) return std::nullopt;
    std::error_code error;
    // Refuses both shortened files and ones with extra data at the end. If the size cannot be had,
    // the error value does not match either.
    if (std::filesystem::file_size(file, error) != sizeof header + header.dataSize) return std::nullopt;

    const size_t count = header.dataSize / sizeof(int16_t);
    // 96000 bytes are 48000 samples, which last 1 second at 48000 Hz.
    Wave wave{.sampleRate = header.sampleRate, .seconds = static_cast<double>(count) / header.sampleRate};
    if (part == Part::Header) return wave;
    wave.samples.resize(count);
    const auto size = static_cast<std::streamsize>(count * sizeof(int16_t));
    if (!stream.read(reinterpret_cast<char*>(wave.samples.data()), size)) return std::nullopt;
    return wave;
}

}  // namespace engine
