#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

enum class TypeNewItem { CoverTube, BlockTube, FrozenTube, LockBox, TagTube, IceFreeze, Carpet, Spawn, Blind };

/// Introduces an obstacle, the first time that a level holds one.
class PopupNewItem : public BasePopup {
public:
    Layout Build();

    /// Turns to the obstacle's page and plays the fanfare. Show follows.
    PopupNewItem& InitTypeNewItem(TypeNewItem type);
    void ShowCover() { InitTypeNewItem(TypeNewItem::CoverTube).Show(); }
    void ShowBlock() { InitTypeNewItem(TypeNewItem::BlockTube).Show(); }

private:
    void OnStart() override;

    Ref<Text> txtName;
    Ref<Text> txtContent;
    /// By TypeNewItem.
    std::vector<Ref<Node>> m_Pages;
    Ref<Image> imgFrozen;
};

}  // namespace Kavri
