#pragma once

#include "base/Log.h"
#include "core/framework/ObjectRegistry.h"

namespace Kavri {

/// One controller per class. All are registered before any awake step.
class Controllers {
public:
    template <class T>
    static void Add(T* controller) {
        if (!controller) LogError("add null controller");
        Registry().Set<T>(controller);
    }
    static void AddByOwnClass(Object& controller) { Registry().SetByOwnClass(controller); }

    /// Empty if there is none. T may be incomplete.
    template <class T>
    static Ref<T> Get() {
        return Registry().Find<T>();
    }

private:
    static ObjectRegistry& Registry();
};

}  // namespace Kavri
