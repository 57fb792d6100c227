#include "core/state/ConfigFile.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <optional>
#include <typeindex>

#include "engine/scene/World.h"
#include "platform/Files.h"

namespace Kavri {

namespace {

struct Loaded {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records;
};

/// For the whole program, since threads of start-up read files too.
struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

std::optional<std::string> OverrideOf(std::string_view name) {
    Overrides& overrides = TheOverrides();
    const std::scoped_lock lock(overrides.mutex);
    const auto found = overrides.texts.find(name);
    return found != overrides.texts.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void ReadConfigFile(std::string_view name, const std::function<void(const base::Json&)>& read) {
    const std::string file = fmt::format("config/{}.json", name);
    std::optional<std::string> text = OverrideOf(name);
    if (!text) text = platform::ReadFile(platform::AssetFolder() / file);
    if (!text)
        throw ConfigError(fmt::format("{}: the file cannot be read in {}", file, platform::AssetFolder().string()));
    try {
        read(base::Json::Parse(*text));
    } catch (const base::JsonError& error) {
        throw ConfigError(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<void>& AuthoredSlot(const std::type_info& type, std::string_view name) {
    return engine::PerWorld<Loaded>().records[{type, std::string(name)}];
}

std::vector<std::string> AuthoredNames() {
    std::vector<std::string> names;
    for (const auto& [key, record] : engine::PerWorld<Loaded>().records) {
        if (record) names.push_back(key.second);
    }
    return names;
}

void OverrideConfigFile(std::string_view name, std::optional<std::string> text) {
    {
        Overrides& overrides = TheOverrides();
        const std::scoped_lock lock(overrides.mutex);
        if (text) {
            overrides.texts.insert_or_assign(std::string(name), std::move(*text));
        } else if (const auto found = overrides.texts.find(name); found != overrides.texts.end()) {
            overrides.texts.erase(found);
        }
    }
    if (!engine::HasWorld()) return;
    std::erase_if(engine::PerWorld<Loaded>().records, [&](const auto& entry) { return entry.first.second == name; });
}

}  // namespace Kavri
