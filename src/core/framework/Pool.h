#pragma once

#include <memory>

#include "core/framework/ObjectRegistry.h"

namespace Kavri {

/// One shared object per class. It owns the data records, and only knows of the scene objects (groups, screens).
///
///     Pool::Get<ServiceData>().isNoAds            a record is made on first use, so it is always there
///     if (auto level = Pool::Get<InGameGroup>())  a scene object is an empty Ref while its scene is not loaded
class Pool {
public:
    template <class T>
    static decltype(auto) Get() {
        if constexpr (std::derived_from<T, Object>) {
            return Find<T>();
        } else {
            return Record<T>();
        }
    }

    /// Get for a scene object whose class is only forward-declared.
    template <class T>
    static Ref<T> Find() {
        return SceneObjects().Find<T>();
    }

    /// The record that Get gives, for one more holder.
    template <class T>
    static std::shared_ptr<T> Share() {
        Record<T>();
        return std::static_pointer_cast<T>(FindRecord(TypeKey<T>()));
    }

    template <class T>
    static bool HasRecord() {
        return FindRecord(TypeKey<T>()) != nullptr;
    }

    /// Replaces a record. References to the old one stay valid, but no longer see what the game sees.
    template <class T>
    static void Set(std::shared_ptr<T> record) {
        SetRecord(TypeKey<T>(), std::move(record));
    }
    template <std::derived_from<Object> T>
    static void Set(T* object) {
        if (!object) return RefuseNull();
        SceneObjects().Set<T>(object);
    }
    /// Registers a scene object under its run-time class.
    static void SetByOwnClass(Object& object) { SceneObjects().SetByOwnClass(object); }

    /// A new record from the factory for T, or a default one. It is not registered.
    template <class T>
    static std::shared_ptr<T> GetCreate() {
        const Factory& factory = FactoryFor(TypeKey<T>());
        return factory ? std::static_pointer_cast<T>(factory()) : std::make_shared<T>();
    }
    template <class T>
    static void SetCreate(std::function<std::shared_ptr<T>()> factory) {
        FactoryFor(TypeKey<T>()) = std::move(factory);
    }

    static void ClearAll();
    static void ClearAllSingle();
    static void ClearAllCreate();

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    template <class T>
    static T& Record() {
        if (void* record = FindRecord(TypeKey<T>()).get()) return *static_cast<T*>(record);
        auto made = std::make_shared<T>();
        SetRecord(TypeKey<T>(), made);
        return *made;
    }

    static ObjectRegistry& SceneObjects();
    static const std::shared_ptr<void>& FindRecord(std::string_view key);
    static void SetRecord(std::string_view key, std::shared_ptr<void> record);
    static Factory& FactoryFor(std::string_view key);
    static void RefuseNull();
};

}  // namespace Kavri
