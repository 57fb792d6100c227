#include "home/gift_box/GiftBoxFeature.h"

#include "core/framework/Screen.h"
#include "home/gift_box/GiftBoxController.h"
#include "home/gift_box/PopupGiftBox.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

void AddGiftBoxSamples(Samples& samples);

void GiftBoxFeature::OnWinScreenShown(ScreenLevelWin& /*screen*/) {
    if (const Ref<PopupGiftBox> giftBox = Screen<PopupGiftBox>(); giftBox && giftBox->IsShow()) giftBox->Hide();
}

void GiftBoxFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<GiftBoxController>());
}

void GiftBoxFeature::AddSamples(std::vector<Sample>& samples) {
    AddGiftBoxSamples(samples);
}

}  // namespace Kavri
