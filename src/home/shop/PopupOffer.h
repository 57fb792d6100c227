// The offer popups. They differ only in their pack, title and picture, so they share one layout.
#pragma once

#include "home/shop/PackConfig.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class PackUI;
class TimeSpecialDeal;

/// A pack on a dialog, with its picture.
class PopupOffer : public BasePopup {
public:
    Ref<PackUI> packUI;

protected:
    Layout BuildOffer(std::string title, Sprite picture, const PackConfig& pack, Layout extra = Group());
};

/// An offer whose close continues a flow.
class PopupOfferWithClose : public PopupOffer {
public:
    /// Runs once, when the popup hides.
    PopupOfferWithClose& AddCallBack(Action action);
    void Hide() override;

private:
    Action hideDone;
};

class PopupStarterPack : public PopupOfferWithClose {
public:
    Layout Build();
};

class PopupNoAds : public PopupOffer {
public:
    Layout Build();
};

/// The no-ads bundle, with the time left of its sale.
class PopupNoAdsBundle : public PopupOffer {
public:
    Layout Build();
    Ref<Text> txtTimer;

private:
    void OnLateUpdate(float delta) override;
};

class PopupSpecialDeal : public PopupOfferWithClose {
public:
    Layout Build();
    void Show() override;

    Ref<TimeSpecialDeal> timeSpecialDeal;

private:
    void OnCreate() override;
};

}  // namespace Kavri
