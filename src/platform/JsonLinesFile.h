#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

/// A file of one JSON text per line, that an outside service would have been sent. It keeps to its size: past the
/// limit, the older half of its lines is dropped.
class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path file, uintmax_t maxBytes) : m_File(std::move(file)), m_MaxBytes(maxBytes) {}

    void Append(std::string_view line);
    const std::filesystem::path& Path() const { return m_File; }

private:
    void DropOlderHalf();

    std::filesystem::path m_File;
    uintmax_t m_MaxBytes;
};

}  // namespace platform
