#include "home/endless_portal/PopupEndlessPortal.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr Vec2 kNodeSize{290, 240};
constexpr std::array kNodeRewards{ResourceType::Gold, ResourceType::Undo, ResourceType::Shuffle, ResourceType::AddTube,
                                  ResourceType::Key};

/// The portal pays a key, whatever the level's booster bought with keys is pictured as.
Sprite PictureOf(ResourceType type) {
    return type == ResourceType::Key ? Sprite("icons/key") : kit::IconOf(type);
}

}  // namespace

Layout PopupEndlessPortal_Node_Single::Build() {
    Layout pictures = Group();
    for (const ResourceType type : kNodeRewards) {
        pictures.Children(kit::Icon(PictureOf(type), 130).Named(base::EnumName(type)).Bind(rewards));
    }
    return Column({.spacing = 0}, std::move(pictures).Size(130, 130), kit::Caption({}, 50).Bind(txtValue));
}

Layout PopupEndlessPortal_Node_Multi_Reward::Build() {
    return Column({.spacing = 0}, kit::Icon(PictureOf(type), 84), kit::Caption({}, 38).Bind(txtValue));
}

Layout PopupEndlessPortal_Node_Multi::Build() {
    Layout slots = Row({.spacing = 6});
    for (const ResourceType type : kNodeRewards) {
        slots.Children(Make<PopupEndlessPortal_Node_Multi_Reward>(type).Bind(rewards));
    }
    return Group(kit::Tappable(Group(std::move(slots)).Size(kNodeSize.x - 30, 150)).Bind(btnMain),
                 kit::Tooltip(kit::Note("Claim the glowing node first!", 36)).At(0, 90).Inactive().Bind(objBubble))
        .Size(kNodeSize.x - 30, 150);
}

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
    Layout grid = Group();
    for (size_t k = 0; k < nodes.size(); ++k) {
        grid.Children(Make<PopupEndlessPortal_Node>().Named(fmt::format("Node{}", k)).Bind(nodes[k]));
    }
    const float height = static_cast<float>(y * spacingY);
    return kit::Dialog("Endless Portal", btnClose,
                       Column({.spacing = 24},
                              Row({.spacing = 30}, kit::Icon("icons/portal", 190),
                                  Column({.spacing = 14}, kit::Note("Claim in order, again and again!", 42),
                                         kit::Countdown({}, 300).Bind(txtTime))),
                              Group(std::move(grid), kit::Capsule(kit::Caption("Claim the glowing node first!", 40))
                                                         .Dock(anchor::kBottom)
                                                         .Inactive()
                                                         .Bind(animNoti))
                                  .Size(kit::kContentWidth, height)));
}

Layout EndlessPortalHomeIcon::Build() {
    return Group(kit::EventIcon("icons/portal", "0:00").Named("EndlessPortal").Bind(btnEndlessPortal).Bind(txtTime),
                 FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
