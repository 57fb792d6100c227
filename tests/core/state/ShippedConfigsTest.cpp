#include "app/ShippedConfigs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/state/ConfigFile.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

std::vector<std::string> ShippedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::AssetFolder() / "config")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    }
    return names;
}

class ShippedConfigsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path(), .simulatedStart = base::DateTime::Of(2026, 3, 10, 12)}};
};

TEST_F(ShippedConfigsTest, StartUpReadsEveryShippedFile) {
    const engine::World world;
    ReadShippedConfigs();
    std::set<std::string> read;
    for (const std::string& name : AuthoredNames()) read.insert(name);
    for (const ShippedConfig& config : ShippedConfigs()) read.insert(std::string(config.file));
    const std::vector<std::string> shipped = ShippedFiles();
    ASSERT_GT(shipped.size(), 30u);
    for (const std::string& name : shipped) EXPECT_TRUE(read.contains(name)) << name;
}

TEST_F(ShippedConfigsTest, AFaultInAnyShippedFileIsMetAtStartUpAndNamed) {
    for (const std::string& name : ShippedFiles()) {
        const engine::World world;
        OverrideConfigFile(name, R"("not a record")");
        try {
            ReadShippedConfigs();
            ADD_FAILURE() << name << " was not read";
        } catch (const ConfigError& error) {
            EXPECT_NE(std::string_view(error.what()).find("config/" + name + ".json"), std::string_view::npos)
                << error.what();
        }
        OverrideConfigFile(name, std::nullopt);
    }
}

TEST_F(ShippedConfigsTest, AFileReadAheadIsReadAsItIsWhenItIsLoaded) {
    const engine::World world;
    BeginReadingConfigsAhead();
    OverrideConfigFile("GameConfig", R"("not a record")");
    EXPECT_THROW(ReadShippedConfigs(), ConfigError);
    OverrideConfigFile("GameConfig", std::nullopt);
    EXPECT_NO_THROW(ReadShippedConfigs());
    DropConfigsReadAhead();
}

}  // namespace
}  // namespace Kavri
