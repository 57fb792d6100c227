// The features' authored records. Each feature's folder owns its record and the name of its file in assets/config/,
// and reads it with Authored; the app lists them (app/FeatureConfigs.cpp), and reading GameConfig loads them all, so
// that a bad one stops the start with an error that names its file and field.
#pragma once

#include <functional>
#include <string_view>

#include "core/state/ConfigFile.h"

namespace Kavri {

/// Lists the features' files by calling FeatureConfigs::Register for each. The app defines it.
void ListFeatureConfigs();

class FeatureConfigs {
public:
    /// Loads "config/<name>.json" as a T with the others.
    template <class T>
    static void Register(std::string_view name) {
        Add([name] { AuthoredShared<T>(name); });
    }
    /// A load with a check of its own, which throws ConfigError.
    static void Add(std::function<void()> load);

    /// Loads every listed file into this world, in the order listed. Throws ConfigError.
    static void LoadAll();
};

}  // namespace Kavri
