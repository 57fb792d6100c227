#pragma once

#include <any>
#include <map>
#include <string>

#include "core/framework/ObjectRegistry.h"

namespace Kavri {

/// Values that are made on first request and then kept, each under a name or, given none, under its type. Asking for
/// a value as another type than it was kept with gives null.
class MadeOnce {
public:
    template <class T, class Create>
    T* SingleCreateIfNotExist(Create create, std::string_view customName = {}) {
        if (!CreateIfNotExistDictionary.contains(KeyOf<T>(customName)))
            SetSingleCreateIfNotExist<T>(create(), customName);
        return GetSingleCreate<T>(customName);
    }
    template <class T>
    void SetSingleCreateIfNotExist(T value, std::string_view customName = {}) {
        CreateIfNotExistDictionary[std::string(KeyOf<T>(customName))] = std::move(value);
    }
    template <class T>
    T* GetSingleCreate(std::string_view customName = {}) {
        const auto found = CreateIfNotExistDictionary.find(KeyOf<T>(customName));
        return found != CreateIfNotExistDictionary.end() ? std::any_cast<T>(&found->second) : nullptr;
    }

    template <class T>
    void SingleClear() {
        SingleClear(TypeKey<T>());
    }
    void SingleClear(std::string_view customName) { CreateIfNotExistDictionary.erase(std::string(customName)); }
    void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.clear(); }

private:
    template <class T>
    static std::string_view KeyOf(std::string_view customName) {
        return customName.empty() ? TypeKey<T>() : customName;
    }

    std::map<std::string, std::any, std::less<>> CreateIfNotExistDictionary;
};

}  // namespace Kavri
