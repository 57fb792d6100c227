// What the board asks of the in-level screen. The screen is in the same scene, but may be absent in a test.
#include "board/tube/Bottle.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"
#include "services/hub/ServiceData.h"
#include "ui/popups/PopupSetting.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

bool InGameGroup::IsBannerShown() const {
    return Game().isHaveBannerAds && !Pool::Get<ServiceData>().isNoAds;
}

bool InGameGroup::IsBlockingPopupShown() const {
    const auto setting = UIGroup::PopupSetting();
    // TODO(wire flow): the helper popup counts as well.
    return setting && setting->IsShow();
}

void InGameGroup::SetGuideLabel(const std::string& text) {
    m_GuideText = text;
    // TODO(wire flow): ScreenInGame::txtGuide shows it.
}

void InGameGroup::RefreshHelperButtons() {
    // TODO(wire flow): ScreenInGame::UpdateHelperButtons.
}

void InGameGroup::ShowLevelOnScreen() {
    // TODO(wire flow): ScreenInGame::SetLevel with the player's level.
    const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
    SetActive(groupTimer, isDaily);
    SetActive(levelHolder, !isDaily && !(Game().isHaveCombo && Game().verCombo != 2));
}

void InGameGroup::ShowHardLevelBanner(float /*delay*/) {
    // TODO(wire flow): ScreenInGame::ShowAnimHardLevel with the delay.
}

void InGameGroup::ShowShuffleHint(bool /*show*/) {
    // TODO(wire flow): ScreenInGame::objTutHelper.
}

void InGameGroup::ShowKeyHint(bool /*show*/) {
    // TODO(wire flow): ScreenInGame::objTutHelperKey.
}

void InGameGroup::SwitchAddTubeHand(bool /*show*/) {
    // TODO(wire flow): the hand on ScreenInGame::btnAddTube.
}

void InGameGroup::SetGuidePosition(float /*y*/) {
    // TODO(wire flow): ScreenInGame::SetTextGuidePos.
}

void InGameGroup::SetGuideFontSize(float /*size*/) {
    // TODO(wire flow): ScreenInGame::SetTextGuideFontSize.
}

void InGameGroup::ResetGuideToOrigin() {
    // TODO(wire flow): ScreenInGame::SetTxtGuideToOrigin.
}

void InGameGroup::SetHelperButtonsInteractable(bool /*interactable*/) {
    // TODO(wire flow): the settings, undo, shuffle, add-tube and add-order buttons of ScreenInGame.
}

void InGameGroup::PlaceGiftBoxButton(float /*y*/) {
    // TODO(wire flow): ScreenInGame's gift-box button, which keeps its x.
}

void InGameGroup::OpenRemoveElementOffer(bool /*isFrozen*/) {
    // TODO(wire flow): ScreenInGame::OnClickRemoveElement with RemoveFrozen or RemoveCover.
}

void InGameGroup::OpenAddTubeOffer() {
    // TODO(wire flow): ScreenInGame::OnClickAddTube.
}

}  // namespace Kavri
