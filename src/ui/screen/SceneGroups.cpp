// The screen groups: the persistent one, and those of the two content scenes, which make room for the banner as they
// start.
#include "services/ads/AdsController.h"
#include "ui/resources/GroupGold.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

void UIGroup::LocateGroup() {
    ScreenGroup::LocateGroup();
    // The overlay is one of the group's own children: a search through every popup below would cost milliseconds.
    groupGold = {};
    for (int index = 0; index < GetNode().ChildCount() && !groupGold; ++index)
        groupGold = GetNode().Child(index).Get<GroupGold>();
}

void UIHome::OnStart() {
    ScreenGroup::OnStart();
    AdsController::UpdateWhiteBannerSize(false, false);
}

void UIInGamePlay::OnStart() {
    ScreenGroup::OnStart();
    AdsController::UpdateWhiteBannerSize(false, true);
}

}  // namespace Kavri
