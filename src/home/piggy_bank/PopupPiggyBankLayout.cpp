#include "core/feature/BankPackRows.h"
#include "core/feature/Offered.h"
#include "core/state/ConfigFile.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/piggy_bank/PopupPiggyBank.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kPiggySize = 400;
/// Close enough about the pig and the track that the dialog stays clear of the gold counter over the win screen.
constexpr float kPiggyHeight = 356;
constexpr float kTrackHeight = 150;
constexpr float kTrackHalf = 320;
/// Wide enough for a pack of three beside its button.
constexpr float kDialogWidth = 960;
constexpr float kContentWidth = kDialogWidth - 140;
/// The gold inside the pig, over its belly: the water's picture is the belly's size.
constexpr Vec2 kWaterSize{264, 200};
constexpr Vec2 kWaterAt{-12, -20};
/// The surface rides on a track of the popup's own units, shrunk onto the water.
constexpr float kSurfaceTrackScale = kWaterSize.y / (PopupPiggyBank::WATER_Y_MAX - PopupPiggyBank::WATER_Y_MIN);

}  // namespace

Layout PopupPiggyBank_Milestone::Build() {
    sprIcons = {"chest/closed_1", "chest/closed_3"};
    return Column({.spacing = 4}, kit::Icon("chest/closed_1", 90).Bind(imgIcon), kit::Note({}, 40).Bind(txtGold))
        .At(0, 70);
}

Layout PopupPiggyBank::Build() {
    lPoint = {-kTrackHalf, 0};
    rPoint = {kTrackHalf, 0};
    Layout surfaceTrack =
        Group(Picture("piggy/surface").Size(440, 36).Dock(anchor::kBottom).Bind(piggySurface))
            .Size(kWaterSize.x / kSurfaceTrackScale, PopupPiggyBank::WATER_Y_MAX + PopupPiggyBank::WATER_Y_MIN)
            .Scale(kSurfaceTrackScale)
            .At(kWaterAt);
    Layout piggy =
        Group(
            kit::Rays(620), kit::Icon("piggy/body", kPiggySize),
            Picture("piggy/water").Size(kWaterSize).At(kWaterAt).Filled(Image::Fill::FromBottom, 0).Bind(piggyWater),
            std::move(surfaceTrack), kit::Icon("piggy/face", kPiggySize),
            kit::Capsule(Row({.spacing = 10}, kit::Icon("icons/coin", 64), kit::Caption("0", 54).Bind(txtCurrentGold)))
                .At(0, -150))
            .Size(kContentWidth, kPiggyHeight);

    Layout track =
        Group(kit::ProgressBar({2 * kTrackHalf, 56}, Hue::Amber).Bind(sldProgress), Group().Bind(milestoneContainer))
            .Size(kContentWidth, kTrackHeight);

    Layout packs = Group();
    const std::vector<PiggyBankPack>& tiers = Authored<PiggyBankConfig>().packs;
    BankPackRows* const rows = Offered<BankPackRows>();
    for (size_t tier = 0; rows && tier < tiers.size(); ++tier) {
        const PiggyBankPack& pack = tiers[tier];
        packs.Children(rows->BuildBankPackRow(pack.packName, pack.resources, kContentWidth, [this] { OnBankOpened(); })
                           .Named(fmt::format("Tier{}", tier + 1))
                           .Inactive()
                           .Bind(lstPackPiggyBank));
    }

    return kit::Dialog(
        "Piggy Bank", btnClose,
        Column(
            {.spacing = 30}, std::move(piggy), std::move(track), kit::BodyText({}, 2, kContentWidth).Bind(txtContent),
            // The pack shows from the first milestone on, the buttons only before it: they share one place.
            Group(std::move(packs).Size(kContentWidth, 260),
                  kit::TextButton("Play", Hue::Green, kit::kWideButtonSize).Named("Play").Bind(btnPlay).Bind(txtLevel),
                  kit::TextButton("Continue", Hue::Green, kit::kWideButtonSize).Named("Continue").Bind(btnContinue))
                .Size(kContentWidth, 260)),
        {.width = kDialogWidth});
}

Layout PiggyBankIcon::Build() {
    return Group(kit::EventIcon("icons/piggy").Named("PiggyBank").Bind(btnMain),
                 kit::ProgressBar({170, 50}, Hue::Amber).Dock(anchor::kBottom).Bind(progress).Bind(txtGold),
                 kit::Icon("icons/lock", 70).At(50, -10).Inactive().Bind(objLock),
                 kit::Badge().Inactive().Bind(notiMark))
        .Size(170, 190);
}

}  // namespace Kavri
