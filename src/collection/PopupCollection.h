#pragma once

#include <vector>

#include "collection/CardLook.h"
#include "collection/CollectionConfig.h"
#include "play/screens/Tutorial.h"
#include "ui/buttons/ButtonEffects.h"
#include "ui/screen/BasePopup.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class CollectionController;
class PopupAlbum;

/// How the collection is played, for its help button.
class PopupCollectionTutorial : public Tutorial {
public:
    PopupCollectionTutorial();
};

/// The reward of an album, as its cell and its popup show it: the one reward's icon and amount, or a chest for
/// several, with a bubble that lists them.
struct AlbumRewardBadge {
    /// Gold, undo, shuffle, add tube, chest.
    std::vector<Ref<Node>> lstRewardIcons;
    Ref<Text> txtRewardAmount;
    Ref<Node> toolTip;
    Ref<Text> txtToolTip;
    float tooltipAutoCloseTimer = 0;

    static constexpr float TooltipAutoCloseDuration = 3;
    static constexpr size_t kChestIcon = 4;

    Layout Build(float iconSize);
    void HandleUpdateRewardUI(const DataRewardCollection* dataReward);
    void SetTooltipActive(bool isActive);
    /// Any new press closes it, or its time running out.
    void UpdateTooltip(float delta);
};

/// One album on the collection's list: its cover, name and progress, its reward, and whether it is locked, done or
/// has cards or a reward waiting.
class Album : public _BaseBehaviour {
public:
    Layout Build();

    void Init(const AlbumData& albumData);
    void SetLockUI(bool isLocked);
    void HandleUpdateRewardUI() { reward.HandleUpdateRewardUI(dataReward); }
    void SetTooltipActive(bool isActive) { reward.SetTooltipActive(isActive); }

    Ref<Image> imgIcons;
    Ref<kit::Gauge> slider;
    Ref<Text> txtAlbumName;
    Ref<Text> txtLockDescription;
    Ref<Text> txtProgress;
    Ref<Button> btnAlbum;
    /// The cell's press effect, which only an open album answers with.
    Ref<ButtonClickEffect> btnClickEffect;
    Ref<Node> completedGroup;
    Ref<Node> progressGroup;
    Ref<Node> lockGroup;
    Ref<Node> noti;
    Ref<Button> btnTooltip;
    AlbumRewardBadge reward;
    /// The album's name, open and locked.
    TextStyle defaultMaterial = CardLook::NameStyle(CardNameStyle::Plain, 54);
    TextStyle lockMaterial = kit::OnCream(54);

    const AlbumData* data = nullptr;
    const DataRewardCollection* dataReward = nullptr;
    bool isLocked = false;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void OnClickAlbum();
};

/// The Collection tab: how many albums and cards are done, and the albums, or while the collection is locked the
/// level that opens it. It refreshes each time the tab opens.
class PopupCollection : public _BaseBehaviour {
public:
    Layout Build();

    void Show();
    void UpdateUI();

    Ref<Node> screenLock;
    Ref<Text> txtScreenLock;
    Ref<Node> screenCollection;
    Ref<Button> btnTutorial;
    Ref<Text> txtPhotoAlbumProgress;
    Ref<Text> txtPhotoProgress;
    std::vector<Ref<Album>> lstAlbum;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Kavri
