// The whole log, kept in a file of the data folder, so that the terminal need show only what must be acted on.
#pragma once

#include <filesystem>
#include <memory>

#include "base/Log.h"

namespace platform {

/// Writes every line of the log, at every level, to a file for as long as it lives. The file of the run before is
/// kept beside it as "NAME.old". A second game on the same folder leaves both alone and writes nowhere.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    int m_File = -1;
    std::unique_ptr<base::LogListener> m_Listener;
};

}  // namespace platform
