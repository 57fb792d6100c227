#pragma once

#include "core/framework/Pool.h"

namespace Kavri {

/// Any screen, popup or screen group by its class: `Screen<PopupSetting>()->Show()`. Empty while none exists, as while
/// its scene is not loaded. The class may be only forward-declared where the handle is merely passed on.
template <class T>
Ref<T> Screen() {
    return Pool::Find<T>();
}

}  // namespace Kavri
