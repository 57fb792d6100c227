#pragma once

#include <functional>

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// One colour that the extra-bag popup offers, with its mark when chosen.
class ItemSelectableUI : public ScreenBehaviour {
public:
    using ClickAction = std::function<void(ItemSelectableUI&)>;

    Layout Build();

    void Init(int colorId, Sprite picture, ClickAction onClick);
    void SetChosen(bool chosen);

    int id = 0;
    bool isChosen = false;
    Ref<Image> icon;
    Ref<Node> chosenObject;

private:
    void OnStart() override;

    Ref<Button> m_Button;
    ClickAction onClickAction;
};

}  // namespace Kavri
