/*
 * Finds the game's folders and reads, replaces and lists whole files, reporting most failures
 * through return values rather than exceptions.
 */
#include "platform/Files.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
    // An executable at /opt/game/bin/app gives /opt/game/share/fizzora. The link is read once, on
    // the first call, and throws if it cannot be.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/fizzora";
    return folder;
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored; an empty one is not absolute either.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "fizzora";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fizzora";
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read, and so none. An empty file
    // gives an empty text.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The draft lies beside its target, so that the rename stays within one file system and can
    // replace the old file in one step.
    const fs::path draft = fs::path(file) += ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk may show only now. The stream is
    // therefore tested afterwards.
    stream.close();
    if (stream) {
        fs::rename(draft, file, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

bool FileExists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::vector<fs::path> ListFiles(const fs::path& folder, const std::string& pattern) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const bool matches = fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0;
        if (matches && entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(files);
    return files;
}

}  // namespace platform
