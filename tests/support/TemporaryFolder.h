/*
 * Makes a uniquely named folder under the system's temporary path and owns it until destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique ending over the X's, so it needs a string it can change.
        std::string name = std::filesystem::temp_directory_path() / "fizzora-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        m_Path = name;
    }
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
