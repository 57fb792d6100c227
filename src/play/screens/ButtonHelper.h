#pragma once

#include "core/Kavri.h"
#include "core/record/ResourceType.h"

namespace Kavri {

/// One helper button of the level's screen: its stock on a red badge, or its gold price on a tag when the stock is
/// out, greyed while it cannot be used, with a tutorial hand that points at it.
class ButtonHelper : public _BaseBehaviour {
public:
    /// A violet button with that picture, named `name`.
    static Layout Build(ResourceType typeHelper, Sprite icon, const std::string& name);

    void UpdateState(bool isActive, int numPool);
    void SwitchHandTut(bool active);
    /// Tints every picture of the button, hidden ones too, grey or back to white.
    void DisableAllImgInBtn(bool isDisable);
    bool IsActiveState() const { return m_IsActive; }

    ResourceType typeHelper = ResourceType::Undo;
    Ref<Button> btn;
    Ref<Node> pool;
    Ref<Text> txtPool;
    Ref<Node> useGold;
    Ref<Text> txtGold;
    Ref<Node> objHandTut;

private:
    void OnCreate() override;

    bool m_IsActive = true;
};

}  // namespace Kavri
