/*
 * Builds the bar's nodes and binds them to the members that the rest of the class works with. The
 * full set of regular tabs is made whatever the tab list holds; OnCreate later hides the spare
 * ones and calls BarWidths, which shares the fixed bar width among the tabs in use. The highlight
 * lies outside the row of tabs, so it is sized and moved separately.
 */
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kBarHeight = 210;
constexpr float kBarWidth = 1080;
/// How far the raised tab stands above the bar.
constexpr float kRise = 46;
constexpr float kIconSize = 130;
constexpr float kBigIconSize = 140;
/// The width of the animated icon's skeleton.
constexpr float kFigureSize = 130;
/// Enough for the longest tab list, less the raised tab.
constexpr int kRegularTabs = 4;

// The still icon and the animated one fill the same square, and HomeTab::SetLock shows one of them
// or the lock. The figure is scaled from its own width: 130 / 130 = 1 on a regular tab, 140 / 130,
// about 1.08, on the raised one.
Layout TabFace(HomeTab& tab, float iconSize) {
    return Group(kit::Icon("icons/house", iconSize).Bind(tab.m_Icon),
                 Group(Figure("tab_icon").Scale(iconSize / kFigureSize))
                     .Size(iconSize, iconSize)
                     .With<SkeletonAnimOT>()
                     .Inactive()
                     .Bind(tab.skeletonAnimation),
                 kit::Icon("icons/lock", iconSize * 0.7f).Inactive().Bind(tab.m_Lock),
                 kit::Badge("!").Inactive().Bind(tab.m_Noti))
        .Size(iconSize, iconSize);
}

Layout RegularTab(int index, std::vector<Ref<HomeTab>>& tabs) {
    Layout layout = Make<HomeTab>().Named(fmt::format("Tab{}", index));
    HomeTab& tab = *layout.Top().Get<HomeTab>();
    tabs.emplace_back(tab);
    // The width here is provisional: BarWidths sets the real one once the number of tabs is known.
    return layout.Size(200, kBarHeight).AsButton().Children(TabFace(tab, kIconSize));
}

Layout BigTab(Ref<BigHomeTab>& out) {
    Layout layout = Make<BigHomeTab>().Named("BigTab");
    BigHomeTab& tab = *layout.Top().Get<BigHomeTab>();
    out = tab;
    return layout.Size(380, kBarHeight)
        .AsButton()
        .Children(TabFace(tab, kBigIconSize).At(0, 30),
                  kit::Caption("Home", 46).Size(360, 56).Anchor(anchor::kBottom).At(0, 40).Bind(tab.m_TabName));
}

}  // namespace

Layout BottomBar::Build() {
    Layout slots = Group().Stretch();
    for (int i = 0; i < kRegularTabs + 1; ++i) {
        slots.Children(kit::Strip(kit::SpriteOf("kit/button_lip", Hue::Violet))
                           .Size(160, kBarHeight - 40)
                           .Alpha(0.15f)
                           .Bind(m_ListTabBg));
    }
    Layout row = Row({.spacing = 0}).Size(kBarWidth, kBarHeight).Bind(m_Layout);
    for (int i = 0; i < kRegularTabs; ++i) row.Children(RegularTab(i + 1, m_AllTabs));
    row.Children(BigTab(m_BigTab));
    // The highlight is 210 + 46 = 256 high and its centre is lifted by half the rise, 23. It
    // therefore ends level with the bar's foot and stands 46 above its top.
    return Group(kit::Backing(kit::Surface::Night).Stretch({-30, 0, -30, -60}), std::move(slots),
                 kit::Panel(kit::Surface::Violet, {380, kBarHeight + kRise})
                     .Anchor(anchor::kCentre)
                     .At(0, kRise / 2)
                     .Bind(m_ChooseTab),
                 std::move(row))
        .StretchX()
        .Size(0, kBarHeight)
        .Dock(anchor::kBottom)
        .BlocksPointer();
}

void BottomBar::BarWidths(int tabCount) {
    // The raised tab is as wide as the highlight, and the others share the rest.
    const float big = tabCount >= 5 ? 380 : 420;
    // Five tabs give 380 and four times 175, three give 420 and twice 330, both 1080 in total. The
    // lower bound of 1 avoids a division by zero when the raised tab is alone.
    const float regular = (kBarWidth - big) / static_cast<float>(std::max(1, tabCount - 1));
    for (const Ref<HomeTab>& tab : m_AllTabs) tab->GetNode().SetSize({regular, kBarHeight});
    m_BigTab->GetNode().SetSize({big, kBarHeight});
    m_ChooseTab->SetSize({big, m_ChooseTab->Size().y});
    // The same 16 and 40 as kSlotInset in BottomBar.cpp, which OnChooseTab subtracts when it fits
    // the backgrounds again; change them together.
    for (const Ref<Node>& slot : m_ListTabBg) slot->SetSize({regular - 16, kBarHeight - 40});
}

}  // namespace Kavri
