/*
 * Builds the leaderboard popup's node tree, from the single cell up to the dialog, and sizes it to
 * the screen. Build methods bind nodes to the fields that the popup's code fills and switches
 * later, so many nodes start empty or inactive. The board and the lock share one area, whose
 * height FitToScreen sets together with that of the list. Positions inside a row are fixed offsets
 * from its centre, so widening one piece means checking its neighbours.
 */
#include "leaderboards/league/PopupLeaderboardV2.h"

#include <algorithm>

#include "engine/scene/Viewport.h"
#include "engine/scene/World.h"
#include "ui/kit/Kit.h"

namespace Kavri {
namespace {

using kit::Hue;

constexpr float kListWidth = 760;
// The list's width of 760 less the inset of 10 that the recycling list has on each side.
constexpr float kRowWidth = 740;
constexpr float kRowHeight = 120;
constexpr float kListHeight = 600;
constexpr Vec2 kTabSize{250, 100};
// Holds the header of 100, a gap of 10 and the panel of 1044 (podium 300, list 600, pinned row 120
// and two gaps of 12): 1154 in all, with 36 to spare. A change to one of these heights has to be
// weighed against it.
constexpr float kBoardHeight = 1190;
/// The lock's medallion and its line, with a margin: a locked board is a small card, not an empty sheet.
constexpr float kLockHeight = 720;
/// On a screen taller than the reference the list takes this share of the height gained, up to its cap, so that
/// the dialog stays clear of the bars above and below it.
constexpr float kShareOfSpareHeight = 0.65f;
constexpr float kMostGrowth = 560;

/// Brown on cream from the left, showing a name as it was typed.
Layout NameText(float width) {
    return kit::Note({}, 42).Size(width, 56).Configure<Text>([](Text& text) {
        TextStyle style = text.Style();
        style.horizontal = Align::Start;
        // With rich text off, markup typed into a name shows as plain characters and cannot
        // restyle the row.
        style.rich = false;
        text.SetStyle(style);
    });
}

Layout Score(float size) {
    // The whole score scales from the icon's size: 46 gives a text box about 94 wide, and with the
    // gap of 6 the row is about 146.
    return Row({.spacing = 6}, kit::Icon("icons/trophy", size), kit::Note({}, size * 0.85f).Size(size * 2.05f, size));
}

}  // namespace

Layout TabLeaderboard::Build() {
    // The button and the image are the same node, so ActiveTab recolours the very button that is
    // tapped.
    return Group(kit::TextButton(m_Title, Hue::Violet, kTabSize).Named(m_Title).Bind(btnTab).Bind(imgTab))
        .Size(kTabSize);
}

Layout LeaderboardTimeWeekly::Build() {
    return kit::Countdown({}, 300).Bind(txtTime);
}

Layout PopupLeaderboard_RewardPreview::Build() {
    return Column({.spacing = 2}, kit::Icon(kit::IconOf(m_Type), 64), kit::Note({}, 36).Size(110, 44).Bind(txtAmount));
}

Layout LeaderboardCellViewV2::Build() {
    // A podium cell returns here with only the cup, picture, name and score bound. The
    // backgrounds, position text, pencil, chest and bubble exist in rows alone, so code serving
    // both kinds must not assume them.
    if (m_Kind == Kind::Podium) {
        return Column({.spacing = 4}, kit::Icon({}, 80).Bind(m_imgCupRank), kit::Avatar({}, 120).Bind(m_imgAvatar),
                      kit::Caption({}, 38)
                          .Size(220, 50)
                          .Configure<Text>([](Text& text) {
                              TextStyle style = text.Style();
                              style.rich = false;
                              text.SetStyle(style);
                          })
                          .Bind(m_txtName),
                      Score(44).Bind(m_txtScore))
            .Size(230, 290);
    }
    std::vector<Layout> previews;
    // One preview for each kind of reward is made up front, and rewardObjs keeps this order. Each
    // preview knows its type, so an amount can be matched to it by Type().
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Undo, ResourceType::Shuffle,
                                    ResourceType::AddTube, ResourceType::UnlimitedLive, ResourceType::Key}) {
        previews.push_back(Make<PopupLeaderboard_RewardPreview>(type).Bind(rewardObjs));
    }
    Layout bubble =
        // In one line, so that it stands no higher than the row above.
        kit::Tooltip(Row({.spacing = 10}, std::move(previews))).At(-60, 40).Inactive().Bind(rewardPreviewBubble);
    // The pieces fit side by side: the name spans -160 to 16, the pencil 20 to 84, the chest 100
    // to 200 and the score about 212 to 358, inside a half width of 370. The cup and the position
    // text share one spot, at -318. Both backgrounds have the same size, and the player's starts
    // hidden.
    return Group(kit::Panel(kit::Surface::Card, {kRowWidth, kRowHeight - 8}).Bind(m_bgOther),
                 kit::Panel(kit::Surface::Gold, {kRowWidth, kRowHeight - 8}).Inactive().Bind(m_bgMe),
                 kit::Icon({}, 88).At(-318, 0).Bind(m_imgCupRank),
                 kit::Caption({}, 44).Size(90, 56).At(-318, 0).Bind(m_txtPosition),
                 kit::Avatar({}, 92).At(-215, 0).Bind(m_imgAvatar), NameText(176).At(-72, 0).Bind(m_txtName),
                 // Beside the name, clear of the chest that the player's row has in the first ten places.
                 kit::IconButton("icons/pencil", Hue::Violet, 64)
                     .Named("EditName")
                     .At(52, 0)
                     .Inactive()
                     .Bind(m_BtnEditName),
                 Group(kit::Tappable(kit::Icon("chest/closed_1", 92))
                           .Named("Reward")
                           .Bind(btnRewardPreview)
                           .Bind(imgReward),
                       std::move(bubble))
                     .Size(100, 100)
                     .At(150, 0)
                     .Bind(groupCoinReward),
                 Score(46).At(285, 0).Bind(m_txtScore))
        .Size(kRowWidth, kRowHeight);
}

Layout PopupLeaderboardAllUserV2::Build() {
    const auto podium = [this](float x, float y) {
        return Make<LeaderboardCellViewV2>(LeaderboardCellViewV2::Kind::Podium).At(x, y).Bind(m_cellTop3);
    };
    // Place 1 stands in the middle, raised. Made one by one, since they are bound in order.
    Layout first = podium(0, 14);
    // Separate statements fix the order. C++ does not say which argument of a call is evaluated
    // first, so podium calls written inside Group could put another place at m_cellTop3[0].
    Layout second = podium(-250, -10);
    Layout third = podium(250, -10);
    // Cells 230 wide set 250 apart leave 20 between them, and the outer edges reach 365 of the 380
    // on each side.
    Layout top3 = Group(std::move(first), std::move(second), std::move(third)).Size(kListWidth, 300);
    // The group starts both transparent and inactive, so showing it takes two steps: switch it on
    // and raise its alpha.
    Layout jumps =
        Column({.spacing = 14},
               kit::IconButton("icons/arrow", Hue::Violet, 80).Rotate(90).Named("Top").Bind(m_btnScrollToTop),
               kit::IconButton("icons/medal", Hue::Green, 80).Named("Me").Bind(m_btnScrollToMe),
               kit::IconButton("icons/arrow", Hue::Violet, 80).Rotate(-90).Named("Bottom").Bind(m_btnScrollToBottom))
            .Dock(anchor::kRight)
            .At(-10, 0)
            .Alpha(0)
            .Inactive()
            .Bind(m_jumpButtonsGroup);
    // Comes after the list and the jump buttons in the group and blocks the pointer, so neither
    // can be used while it is active. It stretches with the area and so still covers a list made
    // taller. IsLoading reads this node's active state, which makes hiding it more than a change
    // of looks.
    Layout loading = Group(kit::Panel(kit::Surface::Well, {kListWidth, kListHeight}).Stretch(),
                           Column({.spacing = 30}, kit::Icon("icons/clock", 140),
                                  kit::BodyText("Loading...", 2, 600).Bind(txtLoadingStatus)))
                         .Stretch()
                         .BlocksPointer()
                         .Inactive()
                         .Bind(loadingPanel);
    Layout list =
        Group(kit::Panel(kit::Surface::Well, {kListWidth, kListHeight}).Stretch(),
              Recycling(Axis::Vertical).Stretch({10, 10, 10, 10}).Bind(listView), std::move(jumps), std::move(loading))
            .Size(kListWidth, kListHeight)
            .Bind(listArea);
    // The pinned row stands outside the recycling list, so it stays in view while the rows scroll.
    return Column({.spacing = 12}, std::move(top3), std::move(list),
                  Make<LeaderboardCellViewV2>().Named("Mine").Bind(m_cellMy));
}

Layout PopupLeaderboardV2::Build() {
    Layout tabs = Row({.spacing = 10}, Make<TabLeaderboard>("Weekly").Bind(tabWeekly),
                      Make<TabLeaderboard>("World").Bind(tabWorld), Make<TabLeaderboard>("Country").Bind(tabCountry))
                      .Bind(tabBar);
    Layout header = Group(Make<LeaderboardTimeWeekly>().At(-200, 0).Bind(timeWeekly),
                          kit::IconTextButton("leaderboards/badge_master", "Tiers", Hue::Violet, {280, 100})
                              .Named("Tiers")
                              .At(230, 0)
                              .Bind(btnTiers))
                        .Size(kListWidth, 100);
    Layout board = Column({.spacing = 10}, std::move(header), Make<PopupLeaderboardAllUserV2>().Bind(m_panelAllUser))
                       .Named("Board")
                       .Bind(screenLeaderboard);
    // Lies in the same group as the board; Show switches on exactly one of the two.
    Layout lock = Column({.spacing = 50}, kit::Spotlight("icons/trophy", 420), kit::BodyText({}, 2).Bind(txtScreenLock))
                      .Named("Lock")
                      .Inactive()
                      .Bind(screenLock);
    return kit::Dialog("Leaderboard", btnClose,
                       Column({.spacing = 14}, std::move(tabs),
                              Group(std::move(board), std::move(lock)).Size(kListWidth, kBoardHeight).Bind(boardArea)),
                       {.width = 920});
}

void PopupLeaderboardV2::FitToScreen(bool isUnlocked) {
    const float spare = engine::TheWorld().GetViewport().CanvasSize().y - engine::kReferenceCanvas.y;
    // A canvas 400 taller than the reference gives 260: the area becomes 1450 and the list 860.
    // The cap is met at about 862 of spare height, and a shorter canvas gives a negative spare
    // that clamps to 0, so the list never falls below 600.
    const float growth = std::clamp(spare * kShareOfSpareHeight, 0.0f, kMostGrowth);
    // Sizes are worked out from the constants and not from the current size, so calling this on
    // each Show does not add the growth twice.
    if (boardArea) boardArea->SetSize({kListWidth, isUnlocked ? kBoardHeight + growth : kLockHeight});
    if (m_panelAllUser && m_panelAllUser->listArea)
        m_panelAllUser->listArea->SetSize({kListWidth, kListHeight + growth});
}

}  // namespace Kavri
