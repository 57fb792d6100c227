/*
 * Rewrites the level config so that levels with an old seed list the level files now on disk
 * instead. The config is parsed whole into a wrapper, the affected levels are picked out, their
 * seed lists are rebuilt from file names, and the wrapper is written back over the same file. A
 * level for which no usable file turns up keeps its old seeds, and the run goes on with the next.
 */
#include "devtools/LevelSeedReplacer.h"

#include "base/Log.h"
#include "platform/Files.h"

namespace _KavriModules {

void LevelSeedReplacer::ReplaceBetterDesignSeeds(const std::filesystem::path& assetFolder) {
    const std::filesystem::path path = assetFolder / kConfigFile;
    if (!platform::FileExists(path)) return base::LogError("Config file not found: {}", path.string());
    LevelConfigWrapper wrapper;
    try {
        base::ReadInto(base::Json::Parse(platform::ReadFile(path).value_or("")), wrapper);
    } catch (const base::JsonError&) {
        return base::LogError("Failed to parse level config");
    }
    std::vector<size_t> found;
    for (size_t i = 0; i < wrapper.levelConfigModels.size(); ++i) {
        const auto& seeds = wrapper.levelConfigModels[i].seeds;
        // One old seed in the list is enough to mark the level, and its whole list is then
        // replaced, newer seeds included.
        if (std::ranges::any_of(seeds, [](const std::string& seed) { return seed.find(kOldSeed) != seed.npos; })) {
            found.push_back(i);
        }
    }
    base::LogInfo("Found {} levels with betterdesign seeds", found.size());
    for (const size_t index : found) ReplaceSeedsForLevel(wrapper.levelConfigModels[index], index, assetFolder);
    // The text is built from the structs alone, so a key in the config survives this only if it
    // has a field there; a new key needs its field first.
    if (!platform::WriteFile(path, base::ToJson(wrapper).Dump(true)))
        return base::LogError("Could not write {}", path.string());
    base::LogInfo("Successfully replaced betterdesign seeds");
}

void LevelSeedReplacer::ReplaceSeedsForLevel(LevelConfig& config, size_t levelIndex,
                                             const std::filesystem::path& assetFolder) {
    // File names count levels from 1 and the config array from 0, so index 11 looks for level 12.
    const size_t level = levelIndex + 1;
    const std::filesystem::path folder = assetFolder / kLevelFolder;
    // The underscore after the number keeps level 120's files out of level 12.
    const std::string pattern = fmt::format("v2blockerprod_v2blockerprod{}_*", level);
    base::LogInfo("Searching for files with pattern: {} in level {}", pattern, level);
    if (!std::filesystem::is_directory(folder)) return base::LogError("Target folder not found: {}", folder.string());
    const std::vector<std::filesystem::path> files = platform::ListFiles(folder, pattern);
    if (files.empty()) return base::LogWarning("No matching files found for pattern: {}", pattern);
    std::vector<std::string> seeds;
    for (const std::filesystem::path& file : files) {
        std::string extension = file.extension().string();
        // Lower case lets .META be skipped like .meta. The cast is needed because std::tolower is
        // undefined for negative char values.
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".meta") {
            base::LogInfo("Skipped .meta file: {}", file.filename().string());
            continue;
        }
        const std::string seed = file.stem().string();
        // Files that differ only in their extension share a stem and give one seed.
        if (std::ranges::find(seeds, seed) == seeds.end()) seeds.push_back(seed);
        base::LogInfo("Found file: {} -> Seed: {}", file.filename().string(), seed);
    }
    if (seeds.empty()) return base::LogWarning("No valid seeds found for level {}", level);
    config.seeds = seeds;
    base::LogInfo("Replaced seeds for level {}. New seeds count: {}", level, seeds.size());
    for (const std::string& seed : seeds) base::LogInfo("  - {}", seed);
}

}  // namespace _KavriModules
