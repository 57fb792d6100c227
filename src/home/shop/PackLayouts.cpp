/*
 * Builds the looks of a pack and ties them to the component that grants it. Each layout first
 * makes its BundlePackUI, or the no-ads kind of it, then binds the labels and the button into that
 * component while the children are added. The amounts and the owned state are settled later, when
 * the component starts.
 */
#include "home/shop/PackLayouts.h"

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kRowHeight = 260;
constexpr float kCellSize = 150;

// Labels are collected in the order of the pack's resources, because BundlePackUI::OnStart pairs
// label i with resource i. The callback holds the row by reference, so the row must be alive when
// it runs.
Layout Contents(BundlePackUI& row, const PackConfig& pack, float cellSize) {
    Layout cells = Row({.spacing = 18});
    for (const ResourceConfig& resource : pack.resources) {
        cells.Children(kit::RewardCell(kit::IconOf(resource.type), PackAmountText(resource), cellSize)
                           .Configure<Text>([&row](Text& text) { row.m_ListTxtResource.emplace_back(text); }));
    }
    return cells;
}

// Hands the new component back through `made`, so that a caller can bind more nodes to it; the
// pointer's type also picks RowType.
template <class RowType>
Layout RowOf(const PackConfig& pack, PackPlace place, float width, RowType*& made) {
    Layout layout = Make<RowType>(pack, place).Named(pack.packName);
    RowType& row = *layout.Top().Get<RowType>();
    made = &row;
    Layout badge = pack.badge.empty() ? Group() : kit::Tag(pack.badge, Hue::Red).Dock(anchor::kTopRight).At(-30, 18);
    return layout.Size(width, kRowHeight)
        .Children(kit::Backing(kit::Surface::Cream),
                  kit::Note(pack.packName, 50).Dock(anchor::kTopLeft).At(40, -22).Bind(row.m_PackName),
                  std::move(badge), Contents(row, pack, kCellSize).Dock(anchor::kBottomLeft).At(36, 24),
                  kit::TextButton("Get", Hue::Green, kit::kSmallButtonSize)
                      .Dock(anchor::kRight)
                      .At(-36, -20)
                      .Bind(row.button));
}

}  // namespace

Layout ShopRow(const PackConfig& pack, PackPlace place, float width) {
    BundlePackUI* row = nullptr;
    return RowOf(pack, place, width, row);
}

Layout NoAdsShopRow(const PackConfig& pack, float width) {
    BundleNoAdsUI* row = nullptr;
    Layout layout = RowOf(pack, PackPlace::Shop, width, row);
    // Sits at the same place as the "Get" button and starts hidden; BundleNoAdsUI::UpdateUI shows
    // one or the other.
    return layout.Children(kit::Tag("Owned", Hue::Green, kit::kSmallButtonSize)
                               .Dock(anchor::kRight)
                               .At(-36, -20)
                               .Inactive()
                               .Bind(row->m_Purchased));
}

Layout OfferContents(const PackConfig& pack, const std::string& action) {
    // The component goes on the column itself. No title is bound here, so m_PackName stays null
    // and PackUI::OnStart skips it.
    Layout column = Column({.spacing = 40}).With<BundlePackUI>(pack, PackPlace::Offer).Named(pack.packName);
    BundlePackUI& row = *column.Top().Get<BundlePackUI>();
    return column.Children(Contents(row, pack, 170),
                           kit::TextButton(action, Hue::Green, kit::kWideButtonSize).Bind(row.button));
}

}  // namespace Kavri
