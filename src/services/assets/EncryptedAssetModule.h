#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Kavri {

/// The scrambled package that holds the level lists and the level files.
struct EncryptedAssetModule {
    static bool IsLoaded();
    /// Starts reading the package on a thread of its own, so that LoadPackage() has less to do.
    static void BeginLoading();
    /// Opens the package unless it is open, and calls back if the owner is still there. The game cannot run without it,
    /// so one that cannot be read is reported on screen and ends the program; there is no callback then.
    static void LoadPackage(engine::Component& owner, engine::Action onLoadDone = {});

    /// The text of a file such as "level_12.txt". None if there is no such file, which is no error, or no package yet.
    static std::optional<std::string> LoadAsset(std::string_view fileNameWithExtension);
    static bool HasAsset(std::string_view fileNameWithExtension);
};

}  // namespace Kavri
