#pragma once

#include <vector>

#include "core/record/ResourceType.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// A bar that shows one resource of the wallet and where the flights of that resource land. It redraws on
/// "GamePlay.UPDATE_RESOURCE_UI" and swells on "GamePlay.VIBRATION_RESOURCE_UI", for its own type.
class ResourceUI : public ScreenBehaviour {
public:
    virtual void Init();
    virtual void UpdateUI() {}
    virtual Ref<Text> GetText() const { return m_Text; }
    virtual Ref<Node> GetRecIcon() const { return m_icon; }
    void SetText(const std::string& text) { m_Text->SetText(text); }

    ResourceType type = ResourceType::Gold;
    Action onClick;
    Ref<Button> m_Btn;
    Ref<Text> m_Text;
    Ref<Node> m_icon;

protected:
    void OnCreate() override { Init(); }
    /// Flights of the landing types land here while the bar shows.
    void OnEnable() override;
    void OnDisable() override;
    virtual std::vector<ResourceType> LandingTypes() const { return {type}; }
    /// Follows the two events for these types, for as long as the bar lives.
    void Listen(std::initializer_list<ResourceType> redrawTypes, ResourceType pulseType);
    void Pulse();
};

/// The gold bar. Its plus opens the shop.
class GoldResourceUI : public ResourceUI {
public:
    void Init() override;
    void UpdateUI() override;

    bool isCanClick = true;
};

/// The lives bar: the count in the heart, and the time to the next life, "Full", or the unlimited time.
class LifeResourceUI : public ResourceUI {
public:
    void Init() override;
    void UpdateUI() override;

    Ref<Text> m_LifeCount;
    Ref<Node> m_Unlimited;

protected:
    /// The unlimited time, which the bar shows. A life is for playing, and lands on the play button.
    std::vector<ResourceType> LandingTypes() const override { return {ResourceType::UnlimitedLive}; }
};

}  // namespace Kavri
