#pragma once

#include "ui/screen/ScreenGroup.h"

namespace Kavri {

class GroupFxCoin;
class GroupFxHelper;
class GroupFxMisc;
class GroupGold;
class MoneyPanel;
class PopupAnimalRescue;
class PopupAskSFA;
class PopupDailyChallenge;
class PopupFirstOpen;
class PopupMoreLive;
class PopupNoAds;
class PopupNoAdsBundle;
class PopupQuickShop;
class PopupRating;
class PopupRewardItem;
class PopupRewardItem_SRAx2;
class PopupRewardItem_StarChestVariant;
class PopupSetting;
class PopupStarChest;
class PopupStarterPack;
class PopupWinAnimalRescue;
class ScreenLoading;

/// The screens that last for the whole run, reached as UI(). They are listed in app/Screens.cpp.
class UIGroup : public ScreenGroup {
public:
    static auto ScreenLoading() { return Pool::Find<Kavri::ScreenLoading>(); }
    static auto PopupSetting() { return Pool::Find<Kavri::PopupSetting>(); }
    static auto PopupRating() { return Pool::Find<Kavri::PopupRating>(); }
    static auto PopupFirstOpen() { return Pool::Find<Kavri::PopupFirstOpen>(); }
    static auto MoneyPanel() { return Pool::Find<Kavri::MoneyPanel>(); }
    static auto GroupFxCoin() { return Pool::Find<Kavri::GroupFxCoin>(); }
    static auto GroupFxHelper() { return Pool::Find<Kavri::GroupFxHelper>(); }
    static auto GroupFxMisc() { return Pool::Find<Kavri::GroupFxMisc>(); }
    static auto PopupRewardItem() { return Pool::Find<Kavri::PopupRewardItem>(); }
    static auto PopupRewardItem_SRAx2() { return Pool::Find<Kavri::PopupRewardItem_SRAx2>(); }
    static auto PopupMoreLive() { return Pool::Find<Kavri::PopupMoreLive>(); }
    static auto PopupWinAnimalRescue() { return Pool::Find<Kavri::PopupWinAnimalRescue>(); }
    static auto PopupAnimalRescue() { return Pool::Find<Kavri::PopupAnimalRescue>(); }
    static auto PopupAskSFA() { return Pool::Find<Kavri::PopupAskSFA>(); }
    static auto PopupQuickShop() { return Pool::Find<Kavri::PopupQuickShop>(); }
    static auto PopupNoAds() { return Pool::Find<Kavri::PopupNoAds>(); }
    static auto PopupNoAdsBundle() { return Pool::Find<Kavri::PopupNoAdsBundle>(); }
    static auto PopupStarterPack() { return Pool::Find<Kavri::PopupStarterPack>(); }
    static auto PopupRewardItem_StarChestVariant() { return Pool::Find<Kavri::PopupRewardItem_StarChestVariant>(); }
    static auto PopupDailyChallenge() { return Pool::Find<Kavri::PopupDailyChallenge>(); }
    static auto PopupStarChest() { return Pool::Find<Kavri::PopupStarChest>(); }

    /// Also finds the gold counter among its screens.
    void LocateGroup() override;

    Ref<GroupGold> groupGold;
    /// The demonstration tube.
    Ref<Node> bottleFake;
    /// For the developer tools.
    Ref<Text> textHello;
};

}  // namespace Kavri
