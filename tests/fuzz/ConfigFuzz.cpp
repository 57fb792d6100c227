// Any content in place of one authored file stops the start with an error that names the file, or is read.
// The first byte chooses the file, among those shipped in config/; the rest is its text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "app/ShippedConfigs.h"
#include "core/state/ConfigFile.h"
#include "engine/scene/World.h"
#include "platform/Files.h"

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    for (const auto& entry : std::filesystem::directory_iterator(platform::AssetFolder() / "config"))
        if (entry.path().extension() == ".json") Names().push_back(entry.path().stem().string());
    std::ranges::sort(Names());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || Names().empty()) return 0;
    const std::string& name = Names()[data[0] % Names().size()];
    Kavri::OverrideConfigFile(name, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    {
        engine::World world;
        try {
            Kavri::ReadShippedConfigs();
        } catch (const Kavri::ConfigError& error) {
            if (std::string_view(error.what()).find(name) == std::string_view::npos) {
                std::fprintf(stderr, "fault: the error does not name %s: %s\n", name.c_str(), error.what());
                std::abort();
            }
        }
    }
    Kavri::OverrideConfigFile(name, std::nullopt);
    return 0;
}
