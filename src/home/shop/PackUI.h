#pragma once

#include <map>
#include <vector>

#include "home/shop/PackConfig.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// Where a pack row sits, which decides what a grant counts as.
enum class PackPlace { Shop, Offer, PiggyBank };

/// A pack's row: its button grants the pack. There is no payment: a press is the purchase.
class PackUI : public ScreenBehaviour {
public:
    PackUI(const PackConfig& config, PackPlace place) : m_Config(config), place(place) {}

    /// Runs once, after the next grant.
    PackUI& AddCallBackBuyDone(Action action);
    virtual void UpdateUI() {}
    const PackConfig& Config() const { return m_Config; }

    /// The row of the piggy bank, whose gold is what the bank holds.
    bool isPiggyBank() const { return place == PackPlace::PiggyBank; }

    Ref<Button> button;
    Ref<Text> m_PackName;

protected:
    void OnCreate() override;
    void OnStart() override;

    PackConfig m_Config;
    PackPlace place;

private:
    void Grant();
    Action buyDone;
};

/// A row that shows what the pack holds, one label to a resource.
class BundlePackUI : public PackUI {
public:
    using PackUI::PackUI;

    std::vector<Ref<Text>> m_ListTxtResource;
    std::map<ResourceType, Ref<Text>> m_DictAmountResource;

protected:
    void OnStart() override;
};

/// The no-ads row, which shows that it is owned instead of its button.
class BundleNoAdsUI : public BundlePackUI {
public:
    using BundlePackUI::BundlePackUI;
    void UpdateUI() override;

    Ref<Node> m_Purchased;

protected:
    void OnStart() override;
};

/// Beside a bank's row: its gold label shows what the bank holds, and every grant tells the bank.
class BankPackRow : public Component {
public:
    explicit BankPackRow(Action onGranted) : m_OnGranted(std::move(onGranted)) {}

private:
    void OnStart() override;
    void OnUpdate(float delta) override;
    void Arm();

    Action m_OnGranted;
    int m_ShownGold = -1;
};

/// "2h" for unlimited lives, the plain amount for gold, "x3" for the rest.
std::string PackAmountText(const ResourceConfig& resource);

}  // namespace Kavri
