// What the board asks of the in-level screen. The screen is in the same scene, but may be absent in a test.
#include "board/tube/Bottle.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"
#include "play/screens/ButtonHelper.h"
#include "play/screens/PopupHelper.h"
#include "play/screens/ScreenInGame.h"
#include "services/hub/ServiceData.h"
#include "ui/popups/PopupSetting.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

// Passes the board's requests on to the level screen, which is looked up afresh on every call, so
// no method here keeps a reference that could outlive it. A method that finds no screen skips that
// part, while work on the group's own fields and nodes still goes ahead. Widgets that may be unset
// on the screen, such as the guide label or a helper button, are tested on their own before use.
Ref<ScreenInGame> LevelScreen() {
    return Screen<ScreenInGame>();
}

}  // namespace

bool InGameGroup::IsBannerShown() const {
    // Answers from two flags and not from a banner actually on display. The shelf, the meters, the
    // guide line and the board all take their banner heights from it.
    return Game().isHaveBannerAds && !Pool::Get<ServiceData>().isNoAds;
}

bool InGameGroup::IsBlockingPopupShown() const {
    // A popup that was never created counts as not shown, so each one is tested for null before it
    // is asked.
    const auto setting = Screen<PopupSetting>();
    const auto helper = Screen<PopupHelper>();
    return (setting && setting->IsShow()) || (helper && helper->IsShow());
}

void InGameGroup::SetGuideLabel(const std::string& text) {
    // Stored before the screen is looked up, so the text is kept even when there is no screen or
    // no label to show it.
    m_GuideText = text;
    if (const auto screen = LevelScreen(); screen && screen->txtGuide) screen->txtGuide->SetText(text);
}

void InGameGroup::RefreshHelperButtons() {
    if (const auto screen = LevelScreen()) screen->UpdateHelperButtons();
}

void InGameGroup::OfferExtraBag() {
    if (const auto screen = LevelScreen()) screen->OnClickAddOrder();
}

void InGameGroup::FlyStarToCounter(Vec3 from) {
    if (const auto screen = LevelScreen()) screen->FlyStarToCounter(from);
}

void InGameGroup::ShowNewObstaclePages() {
    if (const auto screen = LevelScreen()) screen->ShowUnlockNewItem();
}

void InGameGroup::ShowLevelOnScreen() {
    if (const auto screen = LevelScreen()) screen->SetLevel(PlayerData().level);
    const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
    SetActive(groupTimer, isDaily);
    // Hidden in the daily challenge, and also when combo is on in a version other than 2. With
    // combo off, verCombo has no say: the holder shows on every level that isn't daily.
    SetActive(levelHolder, !isDaily && !(Game().isHaveCombo && Game().verCombo != 2));
}

void InGameGroup::ShowHardLevelBanner(float delay) {
    if (const auto screen = LevelScreen()) screen->ShowAnimHardLevel(delay);
}

void InGameGroup::ShowShuffleHint(bool show) {
    if (const auto screen = LevelScreen()) SetActive(screen->objTutHelper, show);
}

void InGameGroup::ShowKeyHint(bool show) {
    if (const auto screen = LevelScreen()) SetActive(screen->objTutHelperKey, show);
}

void InGameGroup::SwitchAddTubeHand(bool show) {
    if (const auto screen = LevelScreen(); screen && screen->btnAddTube) screen->btnAddTube->SwitchHandTut(show);
}

// Only the height changes. The x comes from the label's stored origin, so repeated calls can't
// shift it sideways.
void InGameGroup::SetGuidePosition(float y) {
    // Counted from the bottom of the reference screen; the line stands with the board, from the middle.
    if (const auto screen = LevelScreen())
        screen->SetTextGuidePos(screen->originTxtGuidePos.x, y - kReferenceCanvas.y / 2);
}

void InGameGroup::SetGuideFontSize(float size) {
    if (const auto screen = LevelScreen()) screen->SetTextGuideFontSize(size);
}

void InGameGroup::ResetGuideToOrigin() {
    if (const auto screen = LevelScreen()) screen->SetTxtGuideToOrigin();
}

void InGameGroup::SetHelperButtonsInteractable(bool interactable) {
    const auto screen = LevelScreen();
    if (!screen) return;
    if (screen->btnSetting) screen->btnSetting->SetInteractable(interactable);
    for (const Ref<ButtonHelper>& helper :
         {screen->btnUndo, screen->btnShuffle, screen->btnAddTube, screen->btnKey, screen->btnAddOrder}) {
        // Both the helper and its inner button may be unset; one that is missing doesn't stop the
        // rest from being switched.
        if (helper && helper->btn) helper->btn->SetInteractable(interactable);
    }
}

void InGameGroup::PlaceStarCounter(float top) {
    const auto screen = LevelScreen();
    if (!screen || !screen->objStar) return;
    screen->objStar->SetAnchoredPosition({screen->objStar->AnchoredPosition().x, top});
}

void InGameGroup::PlaceMeters(float y) {
    const auto screen = LevelScreen();
    if (!screen) return;
    // Counted from the screen's top, as the shelf that they hang under.
    const float half = TheWorld().GetViewport().CanvasSize().y / 2;
    for (const Ref<Node>& meter : screen->meters) {
        // The meters are placed from the middle, so half the canvas is added: y = -420 on a canvas
        // 1920 high becomes 540. Each meter keeps its own x.
        if (meter) meter->SetAnchoredPosition({meter->AnchoredPosition().x, y + half});
    }
}

void InGameGroup::OpenRemoveElementOffer(bool isFrozen) {
    if (const auto screen = LevelScreen()) {
        screen->OnClickRemoveElement(isFrozen ? TypeHelper::RemoveFrozen : TypeHelper::RemoveCover);
    }
}

void InGameGroup::OpenAddTubeOffer() {
    if (const auto screen = LevelScreen()) screen->OnClickAddTube();
}

}  // namespace Kavri
