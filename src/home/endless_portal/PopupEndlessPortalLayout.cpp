/*
 * Lays out the portal's popup, its nodes and the home button as trees of kit parts, and binds into
 * each class's fields the parts that its other methods work on. The builds nest: the popup makes
 * its nodes, a node makes both a single and a multi view, and a multi view makes one slot and one
 * bubble line for each kind of reward. No player data is read here, so parts that depend on it
 * start out empty or inactive.
 */
#include "engine/skeleton/Animator.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "ui/kit/Kit.h"
#include "ui/reward/ItemReward.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;

// With the popup's default spacing of 340 by 280 this leaves gaps of 50 between columns and 40
// between rows, where the path can be seen. A larger node or a smaller spacing hides the path.
constexpr Vec2 kNodeSize{290, 240};
constexpr float kNoticeBelow = 76;
constexpr float kPathWidth = 56;
// The order here is the order of the pictures, the slots and the bubble's lines. A kind added here
// needs its own case in NameOf too, since the bubble takes its names from there.
constexpr std::array kNodeRewards{ResourceType::Gold, ResourceType::Undo, ResourceType::Shuffle, ResourceType::AddTube,
                                  ResourceType::Key};

/// What a node's bubble calls each kind of reward that the portal pays.
const char* NameOf(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return "Gold";
        case ResourceType::Undo: return "Undo";
        case ResourceType::Shuffle: return "Shuffle";
        case ResourceType::AddTube: return "Add Tube";
        case ResourceType::Key: return "Key";
        default: return "";
    }
}

}  // namespace

// The pictures of all kinds share one place of 130 by 130, so just one of them is meant to be on
// at a time.
Layout PopupEndlessPortal_Node_Single::Build() {
    Layout pictures = Group();
    for (const ResourceType type : kNodeRewards) {
        pictures.Children(kit::Icon(RewardPicture(type), 130).Named(base::EnumName(type)).Bind(rewards));
    }
    return Column({.spacing = 0}, std::move(pictures).Size(130, 130), kit::Caption({}, 50).Bind(txtValue));
}

// Both shapes bind the same txtValue, so the code that fills in an amount need not know which one
// was built.
Layout PopupEndlessPortal_Node_Multi_Reward::Build() {
    if (isNamed) {
        return Row({.spacing = 14}, kit::Icon(RewardPicture(type), 72), kit::Note(NameOf(type), 40),
                   kit::Note({}, 40).Bind(txtValue));
    }
    return Column({.spacing = 0}, kit::Icon(RewardPicture(type), 84), kit::Caption({}, 38).Bind(txtValue));
}

Layout PopupEndlessPortal_Node_Multi::Build() {
    Layout slots = Row({.spacing = 6});
    Layout named = Column({.spacing = 6});
    // One loop fills both lists, so the same index in rewards and in bubbleRewards stands for the
    // same kind.
    for (const ResourceType type : kNodeRewards) {
        slots.Children(Make<PopupEndlessPortal_Node_Multi_Reward>(type).Bind(rewards));
        named.Children(Make<PopupEndlessPortal_Node_Multi_Reward>(type, true).Bind(bubbleRewards));
    }
    // The whole node claims; the button in its corner only names what it holds, in a bubble over the node above.
    return Group(std::move(slots),
                 kit::IconButton("icons/info", Hue::Blue, 64)
                     .Named("Details")
                     .Dock(anchor::kTopLeft)
                     .At(-6, 40)
                     .Bind(btnMain),
                 kit::Tooltip(std::move(named)).At(0, kNodeSize.y / 2 - 20).Inactive().Bind(objBubble))
        .Size(kNodeSize.x - 30, 150);
}

// Later children lie over earlier ones. The tap area comes before the multi view so that the info
// button in it gets its own taps, and imgAvailable covers the plain card while it is on.
Layout PopupEndlessPortal_Node::Build() {
    return Group(kit::Panel(kit::Surface::Card, kNodeSize),
                 Group(kit::Glow(460, kit::kGold), kit::Panel(kit::Surface::Gold, kNodeSize)).Bind(imgAvailable),
                 kit::Tappable(Group().Size(kNodeSize)).Named("Claim").Bind(btnClaim),
                 Make<PopupEndlessPortal_Node_Single>().Bind(single),
                 Make<PopupEndlessPortal_Node_Multi>().Inactive().Bind(multi),
                 kit::Icon("icons/ad", 70).Dock(anchor::kTopRight).At(-6, -6).Inactive().Bind(objAds),
                 Figure("portal_lock", "idle")
                     .With<SkeletonAnimOT>()
                     .Scale(0.32f)
                     .Dock(anchor::kBottomRight)
                     .At(-20, 30)
                     .Inactive()
                     .Bind(animLock))
        .Size(kNodeSize);
}

Layout PopupEndlessPortal::Build() {
    // The path runs under the nodes from each to the next, and shows in the gaps between them.
    CalculatePositions();
    // Strips go in before the nodes to end up beneath them. CalculatePositions has to run first,
    // because the strips are measured from positions, which must hold an entry for each node.
    Layout grid = Group();
    // There is one strip fewer than there are nodes: six nodes give five.
    for (size_t k = 0; k + 1 < nodes.size(); ++k) {
        const Vec3 from = positions[k];
        const Vec3 to = positions[k + 1];
        // An exact comparison, so nodes of one row must have the very same y. Each step is taken
        // to be purely across or purely down.
        const bool isAcross = from.y == to.y;
        // A step of 340 across gives a strip of 340 by 56 centred between the two nodes; each node
        // covers 145 of it, and 50 stay in sight.
        const Vec2 size =
            isAcross ? Vec2(std::abs(to.x - from.x), kPathWidth) : Vec2(kPathWidth, std::abs(to.y - from.y));
        grid.Children(kit::Panel(kit::Surface::Well, size).At(Vec2(from + to) / 2.0f));
    }
    for (size_t k = 0; k < nodes.size(); ++k) {
        grid.Children(Make<PopupEndlessPortal_Node>().Named(fmt::format("Node{}", k)).Bind(nodes[k]));
    }
    // Three rows of 280 make 840, while the nodes themselves span 800, three heights of 240 and
    // two gaps of 40.
    const float height = static_cast<float>(y * spacingY);
    return kit::Dialog("Endless Portal", btnClose,
                       Column({.spacing = 24},
                              Row({.spacing = 30}, kit::Icon("icons/portal", 190),
                                  Column({.spacing = 14}, kit::Note("Claim in order, again and again!", 42),
                                         kit::Countdown({}, 300).Bind(txtTime))),
                              // The notice rides on the dialog's lower edge, clear of the last row's amounts.
                              Group(std::move(grid), kit::Capsule(kit::Caption("Claim the glowing node first!", 40))
                                                         .Dock(anchor::kBottom)
                                                         .At(0, -kNoticeBelow)
                                                         .With<Animator>("portal_notice")
                                                         .Inactive()
                                                         .Bind(animNoti))
                                  .Size(kit::kContentWidth, height)));
}

// One event icon supplies both the button and its text; "0:00" merely fills the text until a time
// is written.
Layout EndlessPortalHomeIcon::Build() {
    return Group(kit::EventIcon("icons/portal", "0:00").Named("EndlessPortal").Bind(btnEndlessPortal).Bind(txtTime),
                 FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
