/*
 * Serves text files out of the world's encrypted package. LoadPackage registers the two lookup
 * functions first, then starts a routine that opens the package and either runs the callback or
 * shows a fatal error. Until the package is open the lookups find nothing, so code that needs a
 * file should wait for the callback.
 */
#include "services/assets/EncryptedAssetModule.h"

#include "core/scenes/FatalError.h"
#include "core/state/PackagedFiles.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/assets/EncryptedAsset.h"

namespace Kavri {
namespace {

using namespace engine;

// The callback is taken by value because the routine may pause, and a reference could be gone by
// then. With the package already open there is no pause and the callback runs directly.
Routine Load(Action onLoadDone) {
    auto& package = PerWorld<EncryptedAsset>();
    // There the file lies inside the app's own package, and comes through a request.
    if (!package.decryptedAsset && platform::TheDevice().info.IsAndroid()) co_await NextFrame();

    if (!package.decryptedAsset && !package.Open()) {
        ShowFatalError("The game's levels are missing or damaged.");
    } else if (onLoadDone) {
        onLoadDone();
    }
}

}  // namespace

bool EncryptedAssetModule::IsLoaded() {
    return PerWorld<EncryptedAsset>().decryptedAsset.has_value();
}

void EncryptedAssetModule::BeginLoading() {
    PerWorld<EncryptedAsset>().BeginOpening();
}

void EncryptedAssetModule::LoadPackage(Component& owner, Action onLoadDone) {
    // The core's reads answer as these do: nothing until the package is open.
    PackagedFiles::Serve(&LoadAsset, &HasAsset);
    owner.StartRoutine(Load(std::move(onLoadDone)));
}

std::optional<std::string> EncryptedAssetModule::LoadAsset(std::string_view fileNameWithExtension) {
    // Also guarantees that the archive exists before it is used below. A file that is absent gives
    // none quietly, while one that is listed but cannot be read is logged.
    if (!HasAsset(fileNameWithExtension)) return std::nullopt;
    auto text = PerWorld<EncryptedAsset>().decryptedAsset->Read(std::string(fileNameWithExtension));
    if (!text) LogError("\"{}\" is damaged in the level package", fileNameWithExtension);
    return text;
}

bool EncryptedAssetModule::HasAsset(std::string_view fileNameWithExtension) {
    // IsLoaded has to come first, since the archive may not be reached through an empty optional.
    return IsLoaded() && PerWorld<EncryptedAsset>().decryptedAsset->Contains(std::string(fileNameWithExtension));
}

}  // namespace Kavri
