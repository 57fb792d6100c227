#pragma once

#include "ui/screen/ScreenGroup.h"

namespace Kavri {

class PopupNoAds;
class PopupSpecialDeal;
class PopupStarterPack;
class ScreenMain;

/// The screens of the scene "Main", reached as Locator::UIHome(). They are listed in app/Screens.cpp.
class UIHome : public ScreenGroup {
public:
    static auto ScreenMain() { return Pool::Find<Kavri::ScreenMain>(); }
    static auto popupSpecialDeal() { return Pool::Find<Kavri::PopupSpecialDeal>(); }
    static auto popupStarterPack() { return Pool::Find<Kavri::PopupStarterPack>(); }
    static auto popupNoAds() { return Pool::Find<Kavri::PopupNoAds>(); }

private:
    void OnStart() override;
};

}  // namespace Kavri
