#pragma once

#include "core/framework/MadeOnce.h"
#include "engine/scene/World.h"

namespace Kavri {

/// A component that remembers what it has looked up. A lookup that found nothing is remembered too.
class BaseBehaviour : public Component, public MadeOnce {
public:
    /// The T on this node.
    template <class T>
    Ref<T> SingleGet() {
        return *GetDictionary.SingleCreateIfNotExist<Ref<T>>([this] { return GetNode().Get<T>(); });
    }
    /// The first T on this node or below it.
    template <class T>
    Ref<T> SingleGetChild(bool includeInactive = false) {
        const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
        return *GetChildDictionary.SingleCreateIfNotExist<Ref<T>>([&] { return GetNode().GetInChildren<T>(search); });
    }
    /// The first T in the loaded scenes, remembered for all components.
    template <class T>
    static Ref<T> SingleFind() {
        return *PerWorld<FindDictionary>().SingleCreateIfNotExist<Ref<T>>([] { return FindFirst<T>(); });
    }

    using MadeOnce::SingleClear;
    template <class T>
    void SingleClear() {
        MadeOnce::SingleClear<T>();
        if constexpr (std::is_polymorphic_v<T>) PerWorld<FindDictionary>().SingleClear<Ref<T>>();
    }
    static void SingleClearFind() { PerWorld<FindDictionary>().SingleClearCreateIfNotExist(); }

private:
    struct FindDictionary : MadeOnce {};

    MadeOnce GetDictionary;
    MadeOnce GetChildDictionary;
};

}  // namespace Kavri
