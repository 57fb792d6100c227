#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace Kavri {

using namespace engine;

/// What `typeid(T).name()` gives, but T may be incomplete: a pointer type's name is its target's behind one letter.
template <class T>
std::string_view TypeKey() {
    return typeid(T*).name() + 1;
}

/// One scene object per class, held weakly. The key is the exact class: a base class finds nothing.
class ObjectRegistry {
public:
    template <class T>
    void Set(Ref<T> object) {
        m_Entries[TypeKey<T>()] = {object.Get(), object.Get()};
    }
    void SetByOwnClass(Object& object) { m_Entries[typeid(object).name()] = {object, dynamic_cast<void*>(&object)}; }

    template <class T>
    Ref<T> Find() const {
        const Entry* entry = FindAlive(TypeKey<T>());
        return entry ? Ref<T>(*entry->keeper, static_cast<T*>(entry->object)) : Ref<T>();
    }

    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        Ref<Object> keeper;
        void* object = nullptr;
    };

    const Entry* FindAlive(std::string_view key) const;

    std::unordered_map<std::string_view, Entry> m_Entries;
};

}  // namespace Kavri
