// Every part of the kit, on a few pages.
#include "core/state/Reward.h"
#include "engine/particles/Particles.h"
#include "ui/buttons/ToggleSetting.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using namespace kit;

// The gap shared by most flows here; one that needs another gap or some padding spells out its
// own.
constexpr Flow kSpaced{.spacing = 30};

Layout Switch(bool isOn) {
    return Toggle().Configure<ToggleSetting>([isOn](ToggleSetting& toggle) { toggle.SetStateUI(isOn, false); });
}

// The total is fixed at 10, so a count of 7 fills the bar to 0.7 and writes "7/10" on it.
Layout Bar(Hue hue, int count) {
    return ProgressBar({350, 64}, hue).Configure<Gauge>([count](Gauge& gauge) { gauge.SetCount(count, 10); });
}

// Frame adds no cross of its own, so FrameClose is attached here as its child.
Layout Controls() {
    return Frame(
               "Controls",
               Column(
                   kSpaced, Tabs({"Daily", "Weekly", "All"}), Row(kSpaced, GoldButton("900"), AdButton()),
                   Row(kSpaced, TextButton("Tool", Hue::Violet, kSmallButtonSize).Children(Badge("3")),
                       TextButton("Quit", Hue::Red, kSmallButtonSize), TextButton("Off", Hue::Grey, kSmallButtonSize)),
                   Row(kSpaced, IconButton("icons/gear"), IconButton("icons/undo_white").Children(PlusBadge()),
                       Switch(true), Switch(false)),
                   Row(kSpaced, Bar(Hue::Green, 7), Bar(Hue::Amber, 1)),
                   Row(kSpaced, Countdown("2d 11h"), Tag("Hard"), Tag("x2", Hue::Blue)),
                   Row({.spacing = 20, .padding = Insets::All(24)}, Backing(Surface::Well),
                       Times(4,
                             [](int i) {
                                 // Counts on from Card through neighbouring Surface values, so the
                                 // order in which that enum is declared decides which panels are
                                 // shown.
                                 return Panel(static_cast<Surface>(i + static_cast<int>(Surface::Card)), {158, 130});
                             })),
                   BodyText("Brown on cream, wrapped over as many lines as it is given.")))
        .Children(FrameClose());
}

Layout RewardKinds() {
    // The count is the last value plus one, because the kinds are taken to run from 0 to Shovel
    // without a gap. A kind declared after Shovel would not appear until this bound is moved.
    // Kinds 0 and 1 show an amount of 30, the rest 2.
    return Grid({.spacing = 20, .columns = 5}, Times(static_cast<int>(BonusDataReward::Shovel) + 1, [](int i) {
                    const auto kind = static_cast<BonusDataReward>(i);
                    return RewardCell(IconOf(kind), AmountText(kind, i < 2 ? 30 : 2));
                }));
}

Layout Indicators() {
    // Makes a callback that writes one fixed text. It keeps only the pointer, which holds good for
    // the string literals passed here but would not for the characters of a temporary string.
    const auto reading = [](const char* text) { return [text](Text& label) { label.SetText(text); }; };
    return Column({.spacing = 56},
                  Row(kSpaced, Avatar("avatars/fox"), ResourcePill("icons/heart").Configure<Text>(reading("Full")),
                      ResourcePill("icons/coin", false).Configure<Text>(reading("1250"))),
                  Row(kSpaced, EventIcon("icons/gift", "Claim").Children(Badge()), EventIcon("icons/trophy", "6d 04h"),
                      Tooltip(Row({}, RewardIcon("icons/coins", "250", 140), RewardIcon("icons/key", "x1", 140)))),
                  Ribbon("Rewards", Hue::Blue), RewardKinds(),
                  Spotlight("icons/add_tube").Children(TutorialHand().At(90, -60)), Prompt("Tap to continue"));
}

Layout Chests() {
    return Column(
        {.spacing = 160}, Chest("3", 520).Configure<Skeleton>([](Skeleton& chest) { chest.Play("opening"); }),
        Row({.spacing = 10}, Times(5, [](int i) { return Chest(std::to_string(i + 1), 196); })),
        Confetti().Floating().Configure<Particles>([](Particles& paper) { After(paper, 0, [&] { paper.Play(); }); }));
}

}  // namespace

// Appends one entry for each page. The entries hold callbacks, so a page's layout is built when
// its callback runs and not when it is registered.
void AddKitSamples(Samples& samples) {
    samples.push_back({"Kit.Controls", Stage::Home, [] { Gallery::Exhibit(Controls()); }});
    samples.push_back({"Kit.Indicators", Stage::Home, [] { Gallery::Exhibit(Indicators()); }});
    samples.push_back({"Kit.Chests", Stage::Home, [] { Gallery::Exhibit(Chests()); }});
}

}  // namespace Kavri
