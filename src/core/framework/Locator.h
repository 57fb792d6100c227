#pragma once

#include "core/framework/Pool.h"

namespace Kavri {

class PopupProfile;
class UIHome;
class UIInGamePlay;

/// The scenes' screen groups. Each is empty while its scene is not loaded.
struct Locator {
    static Ref<Kavri::UIHome> UIHome() { return Pool::Find<Kavri::UIHome>(); }
    static Ref<Kavri::UIInGamePlay> UIInGamePlay() { return Pool::Find<Kavri::UIInGamePlay>(); }
    static Ref<Kavri::PopupProfile> PopupProfile() { return Pool::Find<Kavri::PopupProfile>(); }
};

}  // namespace Kavri
