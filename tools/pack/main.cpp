// Packs a folder of level files into the scrambled archive that the game ships.
#include <fmt/format.h>

#include "board/level/LevelFaults.h"
#include "platform/Files.h"
#include "platform/Zip.h"
#include "services/assets/FileEncryption.h"

namespace {

namespace fs = std::filesystem;

// Turns a failed read into an exception that names the file, so callers can use the text without a
// check.
std::string Read(const fs::path& file) {
    auto bytes = platform::ReadFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    return std::move(*bytes);
}

// Malformed JSON is reported again with the file's name in front. The error from Read passes
// through as it is, since it has the name already.
std::string ReadKey(const fs::path& settings) {
    try {
        return base::FromJson<Kavri::AssetPackageConfig>(base::Json::Parse(Read(settings))).key;
    } catch (const base::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", settings.string(), error.what()));
    }
}

/// The game asks for a file by its name alone, so sub-folders are only for the authors' convenience.
std::map<std::string, std::string> ReadTextFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The comparison is exact, so a file ending in .TXT is passed over.
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().filename();
        if (!files.emplace(name, Read(entry.path())).second) {
            throw std::runtime_error(fmt::format("there are two files named {} in {}", name, folder.string()));
        }
    }
    if (files.empty()) throw std::runtime_error(fmt::format("there are no .txt files in {}", folder.string()));
    return files;
}

/// A line for each fault of each level that the game could not play, beginning with the file's name.
std::vector<std::string> FaultsOfLevels(const std::map<std::string, std::string>& files) {
    std::vector<std::string> lines;
    for (const auto& [name, text] : files) {
        const std::string stem = fs::path(name).stem();
        // Other text files are not checked here, but they still go into the package.
        if (!Kavri::IsLevelFile(stem)) continue;
        try {
            // The catch is inside the loop, so a malformed level adds its own line and the levels
            // after it are still checked. One run reports them all.
            const auto level = base::FromJson<Kavri::LevelData>(base::Json::Parse(text), base::Reading::KnownKeys);
            for (const std::string& fault : Kavri::FindPlayFaults(level, stem.starts_with("daily_"))) {
                lines.push_back(fmt::format("{}: {}", name, fault));
            }
        } catch (const base::JsonError& error) {
            lines.push_back(fmt::format("{}: malformed: {}", name, error.what()));
        }
    }
    return lines;
}

// Reading and checking come before the write, so a missing key or a faulty level leaves the output
// file untouched.
void Pack(const fs::path& folder, const fs::path& settings, const fs::path& output) {
    const std::string key = ReadKey(settings);
    const std::map<std::string, std::string> files = ReadTextFiles(folder);
    if (const std::vector<std::string> faults = FaultsOfLevels(files); !faults.empty()) {
        throw std::runtime_error(fmt::format("these levels cannot be played:\n{}", fmt::join(faults, "\n")));
    }
    // The files are zipped first and the archive is then encrypted as a whole, so a reader has to
    // decrypt it before it can look for a name.
    const std::string package = Kavri::FileEncryption::Encrypt(platform::WriteZip(files), key);
    if (!platform::WriteFile(output, package)) {
        throw std::runtime_error(fmt::format("{} cannot be written", output.string()));
    }
}

}  // namespace

// Returns 2 for a wrong call and 1 when packing fails. Success runs off the end, which in main
// means 0, so a build script can tell them apart.
int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: fizzora-pack LEVEL_FOLDER AssetPackage.json OUTPUT\n");
        return 2;
    }
    try {
        Pack(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizzora-pack: {}\n", error.what());
        return 1;
    }
}
