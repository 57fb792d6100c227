#include "platform/LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <string>

namespace platform {
namespace fs = std::filesystem;

LogFile::LogFile(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    m_File = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_File < 0) return;
    // The lock, not the folder's, since the store takes that one later on a thread of its own.
    if (flock(m_File, LOCK_EX | LOCK_NB) != 0) {
        close(m_File);
        m_File = -1;
        return;
    }
    fs::path previous = file;
    previous += ".old";
    if (fs::file_size(file, error) > 0) fs::copy_file(file, previous, fs::copy_options::overwrite_existing, error);
    // One that cannot be emptied is added to.
    [[maybe_unused]] const int emptied = ftruncate(m_File, 0);
    m_Listener = std::make_unique<base::LogListener>([this](base::LogLevel level, std::string_view message) {
        constexpr std::array kPrefixes = {"", "warning: ", "error: ", "exception: "};
        const std::string line = fmt::format("{}{}\n", kPrefixes.at(static_cast<size_t>(level)), message);
        // One write a line, appended whole, so that lines from two threads never mix and a kill loses none.
        [[maybe_unused]] const ssize_t written = write(m_File, line.data(), line.size());
    });
}

LogFile::~LogFile() {
    m_Listener.reset();
    if (m_File >= 0) close(m_File);
}

}  // namespace platform
