/*
 * Assembles the node tree of the wheel popup and, through Bind, fills the members that the spin
 * code later turns, fades or rewrites. Build reads the config, makes the header, wheel, button row
 * and start card itself, and takes the chest bar, bulbs, face, legend and rules from the helpers
 * above it. Sizes and places come from the shared constants, so the rim, the bulbs and the slots
 * keep a common centre. Several lists are filled in an order that the spin relies on: bulbs round
 * the ring, chests and reward icons as the config lists them.
 */
#include <cmath>

#include "collection/lucky_wheel/ButtonLuckyWheel.h"
#include "collection/lucky_wheel/LuckyWheelConfig.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/state/ConfigFile.h"
#include "ui/kit/Kit.h"
#include "ui/reward/RewardDisplay.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kDialogWidth = 1000;
constexpr float kContentWidth = kDialogWidth - 140;
constexpr float kWheelSize = 700;
constexpr float kFaceSize = 600;
/// From the hub to the middle of a slot's picture.
constexpr float kSlotRadius = 196;
constexpr float kSlotIconSize = 120;
// The face has room for eight pictures, 45 degrees apart. SpinWheelRoutine divides the circle by
// the number of spinOptions instead, so the pictures and the landing angles agree when the config
// lists eight.
constexpr int kSlots = 8;
// An even count, so that the alternating pattern of CoLightBlink closes round the ring without two
// lit neighbours.
constexpr int kBulbs = 16;
// A bulb is 46 wide, so it covers about 299 to 345 from the hub: the band between the face's edge
// at 300 and the rim's at 350.
constexpr float kBulbRadius = 322;
constexpr float kBarWidth = 700;
constexpr int kLegendRows = 8;
constexpr int kFlyIcons = 5;

/// A point `radius` from the middle, `degrees` clockwise from the top.
Vec2 Around(float radius, float degrees) {
    // The angle starts at the top, not at the right, which is why x takes the sine and y the
    // cosine. Around(196, 90) gives about (196, 0), straight to the right of the hub.
    const float radians = degrees * 3.14159265f / 180.0f;
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

/// The wheel's face with its slots' pictures: slot k lies 45k degrees clockwise of the top, so that the face turned
/// 45k degrees the other way brings it under the pointer.
Layout Face(const LuckyWheelConfig& config, Ref<Node>& wheel) {
    Layout face = Group(Picture("lucky_wheel/wheel").Size(kFaceSize, kFaceSize)).Size(kFaceSize, kFaceSize);
    // Options past the eighth get no picture, and a shorter list leaves the last places bare.
    const int slots = std::min<int>(kSlots, static_cast<int>(config.spinOptions.size()));
    for (int k = 0; k < slots; ++k) {
        const float degrees = 360.0f / kSlots * static_cast<float>(k);
        const std::string icon = config.SlotIcon(config.spinOptions[static_cast<size_t>(k)].icon);
        // The picture leans with its slot, so that its foot points at the hub. Slot 2 sits at 90
        // degrees and is turned by -90; when the wheel stands at +90 the two cancel and the
        // picture is upright under the pointer.
        face.Children(
            Picture(icon).Size(kSlotIconSize, kSlotIconSize).At(Around(kSlotRadius, degrees)).Rotate(-degrees));
    }
    // The whole group is bound, so turning `wheel` carries the pictures with the face.
    return std::move(face).Bind(wheel);
}

Layout Bulbs(std::vector<Ref<Node>>& lights) {
    Layout ring = Group().Size(kWheelSize, kWheelSize);
    for (int i = 0; i < kBulbs; ++i) {
        // The half step of 11.25 degrees puts two bulbs evenly on either side of each slot's
        // middle line: 348.75 and 11.25 for the slot at the top.
        const Vec2 at = Around(kBulbRadius, 360.0f / kBulbs * static_cast<float>(i) + 360.0f / kBulbs / 2);
        // Bound in ring order, because CoLightBlink tells neighbours apart by odd and even index.
        ring.Children(Picture("lucky_wheel/bulb_on").Size(46, 46).At(at).Inactive().Bind(lights));
    }
    return ring;
}

/// The chests stand over the bar where their EXP lies on it.
Layout ChestBar(const LuckyWheelConfig& config, PopupLuckyWheel& popup) {
    Layout bar =
        Group(kit::ProgressBar({kBarWidth, 56}, Hue::Amber).At(0, -40).Bind(popup.chestBar)).Size(kContentWidth, 200);
    // The last chest sets the full length of the bar, so the config has to list chests by rising
    // expFull. The floor of 1 keeps the division below from meeting zero.
    const int most = config.chests.empty() ? 1 : std::max(1, config.chests.back().expFull);
    for (size_t i = 0; i < config.chests.size(); ++i) {
        const float share = static_cast<float>(config.chests[i].expFull) / static_cast<float>(most);
        // The bar runs from -350 to 350. With a last chest at 200 EXP, one at 50 has a share of
        // 0.25 and stands at -175, while the last is pulled in by 20 to 330.
        const float x = -kBarWidth / 2 + kBarWidth * share - (i + 1 == config.chests.size() ? 20.0f : 0.0f);
        Ref<RewardDisplay> display;
        bar.Children(kit::Tappable(Group(Make<RewardDisplay>().Scale(0.8f).Bind(display)).Size(120, 120))
                         .At(x, 40)
                         .Named(fmt::format("Chest{}", i + 1))
                         .Bind(popup.chestButtons));
        // Kept in the config's order, since AnimateProgressAndChests finds a display by the
        // chestIndex of a completion.
        popup.chestDisplays.push_back(display);
    }
    return bar;
}

Layout Legend(PopupLuckyWheel& popup) {
    Layout rows = Column({.spacing = 8});
    // Rows start hidden and blank; the popup reaches them through valueItems to fill and show
    // them.
    for (int i = 0; i < kLegendRows; ++i) rows.Children(Make<ItemWheel>().Inactive().Bind(popup.valueItems));
    return kit::Tooltip(std::move(rows), true);
}

/// The card of the rules over the shaded wheel, hidden.
Layout Rules(Ref<Button>& btnContinue, Ref<Node>& card) {
    const auto row = [](Sprite icon, std::string text) {
        return Row({.spacing = 24}, kit::Icon(std::move(icon), 110), kit::BodyText(std::move(text), 2, 520));
    };
    // Inactive and Bind belong to the column, so `card` refers to the column and not to the group
    // that also holds the shade.
    return Group(kit::SheetShade(),
                 Column({.spacing = 36, .padding = {40, 50, 40, 50}}, kit::Backing(kit::Surface::Cream),
                        kit::Heading("How to play", 72, Hue::Pink),
                        row("lucky_wheel/energy", "Win levels and come back every day for energy"),
                        row("lucky_wheel/icon", "Bet your energy and spin: a bigger bet gives more EXP"),
                        row("chest/closed_3", "Fill the bar to open every chest before the time runs out"),
                        kit::TextButton("Continue", Hue::Green).Named("Continue").Bind(btnContinue))
                     .Inactive()
                     .Bind(card))
        .Stretch();
}

}  // namespace

Layout ItemWheel::Build() {
    return Row({.spacing = 16}, kit::Icon({}, 72).Bind(icon), kit::Note({}, 40).Size(260, 60).Bind(txtExp))
        .Size(360, 76);
}

Layout PopupLuckyWheel::Build() {
    const LuckyWheelConfig& config = Authored<LuckyWheelConfig>(LuckyWheelConfig::kFile);
    // The order matters: FlyReward takes an option's icon number, which starts at 1, as a place in
    // this list.
    for (const std::string& icon : config.slotIcons) rewardIconSprites.emplace_back(icon);
    energyIconSprite = config.energyIcon;

    std::vector<Layout> flying;
    // They start with the energy picture, which ApplyFlySprite leaves in place when a reward has
    // no picture of its own.
    for (int i = 0; i < kFlyIcons; ++i) flying.push_back(Picture(config.energyIcon).Size(90, 90).Inactive());

    Layout top = Group(kit::IconButton("icons/question", Hue::Violet, 100)
                           .Anchor(anchor::kLeft)
                           .At(50, 0)
                           .Named("Info")
                           .Bind(btnInfo),
                       kit::Countdown({}, 300).Bind(txtTimer),
                       kit::IconButton("icons/info", Hue::Violet, 100)
                           .Anchor(anchor::kRight)
                           .At(-50, 0)
                           .Named("Detail")
                           .Bind(btnDetail))
                     .Size(kContentWidth, 110);

    // Only the face is bound to `wheel`, so the rays, rim, bulbs, hub and pointer are its siblings
    // and hold still while it turns. The blur is a sibling too, starting at alpha 0 and inactive,
    // and is faded over the face during the spin. The pointer's pivot lies near one end, so that a
    // kick swings it rather than spinning it about its middle. The empty group marks the hub as
    // the place where reward icons take off.
    Layout wheelParts =
        Group(kit::Rays(kWheelSize + 60).Alpha(0.5f), Picture("lucky_wheel/rim").Size(kWheelSize, kWheelSize),
              Bulbs(lights), Face(config, wheel),
              Picture("lucky_wheel/blur").Size(kFaceSize, kFaceSize).Alpha(0).Inactive().Bind(wheelBlur),
              Picture("lucky_wheel/win_light").Size(220, 260).At(0, 190).Inactive().Bind(lightWin),
              Group(Picture("lucky_wheel/hub").Size(200, 200), kit::Heading({}, 64).Bind(txtBet)),
              Group(Picture("lucky_wheel/front_bet").Size(kFaceSize + 40, kFaceSize + 40),
                    kit::Heading({}, 76, Hue::Red).Bind(txtBet2))
                  .Inactive()
                  .Bind(wheelFrontBet),
              Picture("lucky_wheel/pointer").Size(120, 150).Pivot({0.5f, 0.8f}).At(0, 320).Bind(arrow),
              kit::Capsule(kit::Caption({}, 40).Bind(txtNoti)).At(0, -250).Inactive().Bind(notiWheel),
              Group().Bind(flySpawnPoint))
            .Size(kWheelSize, kWheelSize);

    // The cover stretches over the button and takes the pointer, so switching on this one node
    // both dims the button and stops taps from reaching it.
    const auto covered = [](Layout button, Ref<Node>& cover) {
        return Group(std::move(button),
                     Picture("lucky_wheel/disabled").Stretch().Inactive().BlocksPointer().Bind(cover))
            .Size(300, 150);
    };
    // The pill is bound twice: CountEnergy writes its text, and bonus icons fly to its node. The
    // ad button shares the place of SPIN and starts hidden, so one cover serves both.
    Layout bottom =
        Row({.spacing = 24}, kit::ResourcePill(config.energyIcon, false, 220).Bind(energyTarget).Bind(txtEnergy),
            covered(kit::TextButton("BET X1", Hue::Violet, {280, 140}).Named("Bet").Bind(btnBet).Bind(txtBetButton),
                    stateDisableBet),
            covered(Group(kit::TextButton("SPIN", Hue::Green, {300, 150}).Named("Spin").Bind(btnSpin),
                          kit::AdButton("+1 Spin", {300, 150}).Named("AdSpin").Inactive().Bind(btnAdSpin))
                        .Size(300, 150),
                    stateDisableSpin));

    // This card starts visible and stretches over the content, with a backing that holds taps off
    // the wheel beneath. It has its own countdown because it covers the one in the header.
    Layout start =
        Group(kit::Backing(kit::Surface::Cream).BlocksPointer(),
              Column({.spacing = 34}, Group(kit::Rays(760), Picture("lucky_wheel/start").Size(640, 640)).Size(760, 640),
                     kit::Heading("Spin and Win!", 96, Hue::Pink),
                     kit::BodyText("Spin the wheel to fill the bar and open every chest!", 2, kContentWidth - 40),
                     kit::Countdown({}, 300).Bind(txtTimerStart),
                     Row({.spacing = 40},
                         kit::TextButton("Later", Hue::Red, kit::kSmallButtonSize + Vec2(0, 30))
                             .Named("Later")
                             .Bind(btnCloseStart),
                         kit::TextButton("Start", Hue::Green, {400, 150}).Named("Start").Bind(btnStart))))
            .Stretch()
            .Bind(startGroup);

    // The legend, start card, rules, flying icons and sparkles are siblings of the column, not
    // entries in it, so showing or moving them does not shift the four sections.
    Layout content =
        Group(
            Column({.spacing = 20}, std::move(top), ChestBar(config, *this), std::move(wheelParts), std::move(bottom)),
            // It hangs from its button, clear of the bet and spin buttons below.
            Legend(*this).Anchor(anchor::kTopRight).At(-200, -160).Inactive().Bind(objDetail), std::move(start),
            Rules(btnInfoContinue, infoGroup), Group(std::move(flying)).Bind(flyIconsParent),
            kit::SparkleBurst().Inactive().Bind(vfxReward))
            .Size(kContentWidth, 1260);
    return kit::Dialog("Lucky Wheel", btnClose, std::move(content), {.width = kDialogWidth, .ribbon = Hue::Pink});
}

}  // namespace Kavri
