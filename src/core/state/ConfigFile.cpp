#include "core/state/ConfigFile.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "engine/scene/World.h"
#include "platform/Files.h"

namespace Kavri {

void ReadConfigFile(std::string_view name, const std::function<void(const base::Json&)>& read) {
    const std::string file = fmt::format("config/{}.json", name);
    const auto text = platform::ReadFile(platform::AssetFolder() / file);
    if (!text)
        throw ConfigError(fmt::format("{}: the file cannot be read in {}", file, platform::AssetFolder().string()));
    try {
        read(base::Json::Parse(*text));
    } catch (const base::JsonError& error) {
        throw ConfigError(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<void>& AuthoredSlot(const std::type_info& type, std::string_view name) {
    struct Loaded {
        std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records;
    };
    return engine::PerWorld<Loaded>().records[{type, std::string(name)}];
}

}  // namespace Kavri
