/*
 * Builds the tier board's dialog from its parts: the cell in its two shapes, the board with
 * podium, list and own row, and the two cards for the tier and the name. The dialog stacks board
 * and lock in one area and floats the cards with their shade over the contents. Each Build only
 * makes nodes and binds them to members, mostly without text, for other code to fill. FitToScreen
 * later changes the heights that depend on the screen and on the lock.
 */
#include <algorithm>

#include "engine/scene/Viewport.h"
#include "engine/scene/World.h"
#include "engine/ui/TextInput.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "ui/kit/Kit.h"

namespace Kavri::FakeLeaderboard {
namespace {

using kit::Hue;
using kit::Surface;

constexpr float kDialogWidth = 920;
/// The room inside the dialog, which the kit gives for its usual width.
constexpr float kDialogRoom = kit::kContentWidth + kDialogWidth - kit::DialogLook{}.width;
constexpr float kWidth = 760;
constexpr float kRowWidth = 740;
constexpr float kRowHeight = 114;
constexpr float kListHeight = 560;
// Has to hold the header of 100, a gap of 10 and the column of PopupFakeLeaderboardAllUser: 350 +
// 560 + 96 + 114 and three gaps of 10 make 1150. That is 1260, which leaves 30 over. A change to
// one of those heights must be carried over here.
constexpr float kBoardHeight = 1290;
/// The lock's medallion and its line, with a margin: a locked board is a small card, not an empty sheet.
constexpr float kLockHeight = 720;
/// On a screen taller than the reference the list takes this share of the height gained, up to its cap, so that
/// the dialog stays clear of the bars above and below it.
constexpr float kShareOfSpareHeight = 0.55f;
// Reached when the canvas is about 873 taller than the reference, as 873 * 0.55 is about 480.
constexpr float kMostGrowth = 480;

/// A name is shown as it was typed, never as markup.
Layout NameText(float width, float size, bool isCaption = false) {
    // A caption keeps the alignment of its own style, for the podium. A note is aligned to the
    // start, so that the names in the list begin on one line. The box is 1.3 times the text size
    // high: 54.6 for size 42.
    Layout text = isCaption ? kit::Caption({}, size) : kit::Note({}, size);
    return std::move(text).Size(width, size * 1.3f).Configure<Text>([isCaption](Text& label) {
        TextStyle style = label.Style();
        if (!isCaption) style.horizontal = Align::Start;
        style.rich = false;
        label.SetStyle(style);
    });
}

}  // namespace

// The two kinds bind different members. A podium cell leaves m_bgOther, m_bgMe and m_txtPosition
// unbound here, and its coin group starts visible; in a row that group starts inactive. Code that
// fills a cell of either kind has to allow for both.
Layout FakeLeaderboardCellView::Build() {
    if (m_Kind == Kind::Podium) {
        return Column({.spacing = 4}, kit::Icon({}, 80).Bind(m_imgCupRank),
                      kit::Avatar({}, 116).Bind(m_pictureFrame).Bind(m_imgFlag),
                      NameText(220, 38, true).Bind(m_txtName),
                      Row({.spacing = 6}, kit::Icon("icons/trophy", 44),
                          kit::Caption({}, 40).Size(110, 48).Bind(m_txtScore)),
                      Row({.spacing = 4}, kit::Icon("icons/coin", 40),
                          kit::Caption({}, 36).Size(100, 44).Bind(txtCoinReward))
                          .Bind(groupCoinReward))
            .Size(230, 330);
    }
    // The two backgrounds have the same size and place, and the gold one starts hidden. The cup
    // and the place number share a spot as well, at -318, so showing both would draw one over the
    // other. The trophy group is 48 + 6 + 100 = 154 wide around 292 and so ends at 369, just
    // inside the row's half width of 370.
    return Group(kit::Panel(Surface::Card, {kRowWidth, kRowHeight - 8}).Bind(m_bgOther),
                 kit::Panel(Surface::Gold, {kRowWidth, kRowHeight - 8}).Inactive().Bind(m_bgMe),
                 kit::Icon({}, 84).At(-318, 0).Bind(m_imgCupRank),
                 kit::Caption({}, 42).Size(92, 54).At(-318, 0).Bind(m_txtPosition),
                 kit::Avatar({}, 88).At(-216, 0).Bind(m_pictureFrame).Bind(m_imgFlag),
                 NameText(260, 42).At(-20, 0).Bind(m_txtName),
                 Row({.spacing = 4}, kit::Icon("icons/coin", 46), kit::Note({}, 38).Size(84, 50).Bind(txtCoinReward))
                     .At(160, 0)
                     .Inactive()
                     .Bind(groupCoinReward),
                 Row({.spacing = 6}, kit::Icon("icons/trophy", 48), kit::Note({}, 42).Size(100, 52).Bind(m_txtScore))
                     .At(292, 0))
        .Size(kRowWidth, kRowHeight);
}

Layout PopupFakeLeaderboardAllUser::Build() {
    const auto podium = [this](float x, float y) {
        return Make<FakeLeaderboardCellView>(FakeLeaderboardCellView::Kind::Podium).At(x, y).Bind(m_cellTop3);
    };
    // Ascending: the lowest of the three on the right, place 1 raised in the middle.
    // Made one by one, since they are bound in order.
    Layout lowest = podium(250, 0);
    // C++ leaves the order in which function arguments are evaluated open. Calling podium inside
    // Group(...) could therefore fill m_cellTop3 in another order, and its index would no longer
    // tell the place.
    Layout middle = podium(-250, 0);
    Layout best = podium(0, 16);
    Layout top3 = Group(std::move(lowest), std::move(middle), std::move(best)).Size(kWidth, 350);
    // Only this outer group has a fixed height. The well and the recycling list stretch to it, so
    // FitToScreen needs to resize listArea alone.
    Layout list = Group(kit::Panel(Surface::Well, {kWidth, kListHeight}).Stretch(),
                        Recycling(Axis::Vertical).Stretch({10, 10, 10, 10}).Bind(listView))
                      .Size(kWidth, kListHeight)
                      .Bind(listArea);
    // The player's own cell stands outside the scrolling list, so it stays in view wherever the
    // list is scrolled.
    Layout mine = Group(Make<FakeLeaderboardCellView>().Named("Mine").Bind(m_cellMy)).Size(kRowWidth, kRowHeight);
    Layout tier = kit::Tappable(Row({.spacing = 16}, kit::Icon({}, 90).Bind(img_myRank),
                                    kit::Caption({}, 48).Size(300, 64).Bind(txt_myRank))
                                    .Size(kWidth, 96))
                      .Named("Tier")
                      .Bind(btnMyRank);
    return Column({.spacing = 10}, std::move(top3), std::move(list), std::move(tier), std::move(mine));
}

Layout PopupFakeLeaderboardUserInfor::Build() {
    // The card blocks the pointer, so a tap on its empty parts does not reach the board
    // underneath.
    return kit::Panel(Surface::Cream, {kWidth + 40, 980})
        .Children(Column({.spacing = 30}, kit::Ribbon("My Rank", Hue::Violet, 520),
                         Group(kit::Rays(400), kit::Icon({}, 240).Bind(img_myRank)).Size(400, 280),
                         kit::Heading({}, 72, Hue::Violet).Bind(txt_myRank),
                         Make<FakeLeaderboardCellView>().Named("Me").Bind(m_userCell),
                         kit::TextButton("OK", Hue::Green).Named("InfoClose").Bind(btnClose)))
        .BlocksPointer()
        .Bind(card);
}

Layout PopupFakeLeaderboardUserNameEdit::Build() {
    TextStyle style = kit::OnCream(56);
    // As in NameText, typed markup stays plain text while the name is being edited.
    style.rich = false;
    return kit::Panel(Surface::Cream, {kWidth + 40, 620})
        .Children(Column(
            {.spacing = 34}, kit::Ribbon("Your Name", Hue::Violet, 520),
            kit::Panel(Surface::Well, {640, 120})
                .Children(
                    Make<engine::TextInput>("Name", style).Stretch({30, 0, 30, 0}).Named("Name").Bind(m_inputName)),
            kit::Capsule(kit::Caption("4 to 12 letters or digits", 38)).Inactive().Bind(m_panelWarning),
            Row({.spacing = 40}, kit::TextButton("Cancel", Hue::Red).Named("NameCancel").Bind(btnClose),
                kit::TextButton("OK", Hue::Green).Named("NameOk").Bind(m_btnButtonOK))))
        .BlocksPointer()
        .Bind(card);
}

Layout PopupFakeLeaderboard::Build() {
    Layout tabs = Row({.spacing = 10}, Make<TabLeaderboard>("Weekly").Bind(tabWeekly),
                      Make<TabLeaderboard>("World").Bind(tabWorld), Make<TabLeaderboard>("Country").Bind(tabCountry));
    Layout header =
        Group(Make<TimeWeekly>().At(-220, 0).Bind(timeWeekly),
              kit::IconButton("icons/medal", Hue::Amber, 96).Named("MyRank").At(180, 0).Bind(m_btnUserInforShow1),
              kit::IconButton("icons/pencil", Hue::Violet, 96).Named("Rename").At(300, 0).Bind(m_btnEditNameShow))
            .Size(kWidth, 100);
    Layout board = Column({.spacing = 10}, std::move(header), Make<PopupFakeLeaderboardAllUser>().Bind(m_panelAllUser))
                       .Named("Board")
                       .Bind(screenLeaderboard);
    // Shares boardArea with the board and starts inactive. The tabs are outside that area and stay
    // in place when the lock is shown.
    Layout lock = Column({.spacing = 50}, kit::Spotlight("leaderboards/badge_sage", 420),
                         kit::BodyText({}, 2).Bind(txtScreenLock))
                      .Named("Lock")
                      .Inactive()
                      .Bind(screenLock);
    // The cards lie over the whole of the contents, the tabs too, and fill the dialog's room so that their shade
    // reaches the sheet's edges.
    return kit::Dialog(
        "Tiers", btnClose,
        Column({.spacing = 14}, std::move(tabs),
               Group(std::move(board), std::move(lock)).Size(kWidth, kBoardHeight).Bind(boardArea),
               // The shade covers the board's list, podium, tabs and buttons while a card shows.
               Group(kit::SheetShade(),
                     Make<PopupFakeLeaderboardUserInfor>().Named("Info").Inactive().Bind(m_panelUserInfor),
                     Make<PopupFakeLeaderboardUserNameEdit>().Named("Rename").Inactive().Bind(m_panelUsernameEdit))
                   .Stretch()
                   .Floating())
            .Size(kDialogRoom, 0),
        {.width = kDialogWidth, .ribbon = Hue::Violet});
}

// The area and the list grow by the same amount, so the rest of the board keeps its height. A
// canvas 400 taller than the reference adds 220, one 1000 taller stops at 480, and a shorter one
// adds nothing. The sizes are worked out from the constants, not from the current ones, so
// repeated calls do not add up. A locked board takes the fixed card height, yet the list is still
// sized for the time it is shown.
void PopupFakeLeaderboard::FitToScreen(bool isUnlocked) {
    const float spare = engine::TheWorld().GetViewport().CanvasSize().y - engine::kReferenceCanvas.y;
    const float growth = std::clamp(spare * kShareOfSpareHeight, 0.0f, kMostGrowth);
    if (boardArea) boardArea->SetSize({kWidth, isUnlocked ? kBoardHeight + growth : kLockHeight});
    if (m_panelAllUser && m_panelAllUser->listArea) m_panelAllUser->listArea->SetSize({kWidth, kListHeight + growth});
}

}  // namespace Kavri::FakeLeaderboard
