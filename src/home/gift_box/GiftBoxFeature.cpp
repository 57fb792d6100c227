/*
 * Plugs the gift box into the hooks of the Feature base: it supplies the controller, the gallery
 * samples and the in-level meter, and closes the claim popup when the win screen appears. Remote
 * values and watched ads are passed on to the player's GiftBoxRecord, which holds the rules for
 * both.
 */
#include "home/gift_box/GiftBoxFeature.h"

#include "core/framework/Screen.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/gift_box/GiftBoxController.h"
#include "home/gift_box/GiftBoxHolder.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/gift_box/PopupGiftBox.h"
#include "play/game/RemoteRecords.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

// Defined in GiftBoxSamples.cpp and declared here by hand, so the two signatures must be kept the
// same.
void AddGiftBoxSamples(Samples& samples);

void GiftBoxFeature::OnWinScreenShown(ScreenLevelWin& /*screen*/) {
    // The popup's Hide also hides the gold counter, so it is called just when the popup is really
    // showing.
    if (const Ref<PopupGiftBox> giftBox = Screen<PopupGiftBox>(); giftBox && giftBox->IsShow()) giftBox->Hide();
}

void GiftBoxFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<GiftBoxController>());
}

void GiftBoxFeature::AddSamples(std::vector<Sample>& samples) {
    AddGiftBoxSamples(samples);
}

void GiftBoxFeature::AddLevelMeters(std::vector<LevelMeter>& meters) {
    meters.push_back(
        {.build = [] { return Make<GiftBoxHolder>(); },
         .size = GiftBoxHolder::kSize,
         .shows =
             [] { return PlayerPart<GiftBoxRecord>().IsGiftBoxUnlocked() && !IDataExt::Game().IsDailyChallenge(); }});
}

void GiftBoxFeature::ReadRemoteRecords() {
    // The level is read under its second key on every platform.
    const std::optional<RemoteConfigData>& entry = IDataExt::Services()->config->remoteFirebaseLevelUnlockGiftBox_IOS;
    // Without a remote entry the unlock level stays as the record has it.
    if (entry) {
        ReadRemoteRecord<LevelUnlockGiftBox>(*entry, StoreGiftBoxLevel(PlayerPart<GiftBoxRecord>().levelUnlockGiftBox));
    }
}

void GiftBoxFeature::OnRewardedAdWatched() {
    PlayerPart<GiftBoxRecord>().OnRAWatchedForAddTubeUnblock();
}

}  // namespace Kavri
