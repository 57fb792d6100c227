// Zip archives in memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An open archive. Its files are inflated only when they are read.
class ZipArchive {
public:
    /// None if the bytes are not a zip archive.
    static std::optional<ZipArchive> Open(std::string bytes);

    bool Contains(const std::string& name) const;
    /// None if there is no such file, or it is damaged.
    std::optional<std::string> Read(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
};

/// Packs contents by name. The same files always give the same bytes.
std::string WriteZip(const std::map<std::string, std::string>& files);

}  // namespace platform
