/*
 * Runs the simulated tier board's popup: its three tabs, the ranking with podium and list, the
 * player's card, the rename card and the weekly countdown. Choosing a tab sets typeRank and makes
 * the ranking panel load that view from the controller's save, after which the list asks for its
 * cells one at a time. That load also writes the player's place into the shared player row, and
 * the weekly gold is paid from there, so the Weekly tab has to be loaded before GetRewardedRank
 * runs. Renaming, paying and the end of the week each finish by raising SAVE_DATA.
 */
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "core/framework/EventList.h"

#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "engine/ui/TextInput.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri::FakeLeaderboard {
namespace {

constexpr Color kMyText = Color::Hex(0x054400);
constexpr Color kOtherText = Color::Hex(0x813F00);
// Indexed by place minus one, so the order must stay gold, silver, bronze.
constexpr std::string_view kCups[] = {"leaderboards/cup_gold", "leaderboards/cup_silver", "leaderboards/cup_bronze"};
/// The place text is rewritten this long after a row is filled, from the view computed last.
constexpr float kRankRefreshSeconds = 0.02f;
/// Rows above the player's at the top of the list.
constexpr int kRowsAbovePlayer = 2;

// Changes a copy of the style and sets it back, so font, size and the rest stay as laid out.
void Colour(Text& text, Color color) {
    TextStyle style = text.Style();
    style.color = color;
    text.SetStyle(style);
}

/// Its sprite, or hidden for Unrank.
void ShowBadge(Image& badge, Text& name, const LeaderboardRankData& tier) {
    const bool isRanked = tier.rankName != FakeLeaderboardRankType::Unrank;
    badge.sprite = isRanked ? Sprite(tier.rankView) : Sprite{};
    badge.GetNode().SetActive(isRanked);
    name.SetText(base::EnumName(tier.rankName));
}

}  // namespace

Ref<FakeLeaderboardController> TierBoard() {
    return Controllers::Get<FakeLeaderboardController>();
}

// Weekly is passed whichever tab is open, so the player's own cell shows trophyWeekly even beside
// the World list. With checkNull off, the cell's visibility is left alone.
void FakeLeaderboardController::UpdateMyUserCellView(FakeLeaderboardCellView& cell) const {
    cell.LoadData(FakeLeaderboardDataSave::userDataLeaderboard(), TypeRank::Weekly, false, true);
}

// ---- The week's label

void TimeWeekly::LoadTimeRemaining() {
    // The end tick is read after SetTimeEndWeek has run, so the countdown aims at the end the
    // record holds by then.
    SimulatedBoardRecord& record = PlayerPart<SimulatedBoardRecord>();
    record.SetTimeEndWeek(true);
    CountDownTo(base::DateTime{record.tickTimeEndWeek});
}

// Closes one week and opens the next: the weekly board is reset, a new end is set and the
// countdown restarted. Clearing listTopRewarded lets places 1 to 3 pay again; otherwise a player
// paid for place 2 last week would get nothing for it this week. The save is raised last so that
// it covers all of these changes.
void TimeWeekly::EventEndTime() {
    if (const Ref<FakeLeaderboardController> board = TierBoard()) board->ResetDataWeekly();
    SimulatedBoardRecord& record = PlayerPart<SimulatedBoardRecord>();
    record.SetTimeEndWeek(false);
    LoadTimeRemaining();
    if (record.listTopRewarded) record.listTopRewarded->clear();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void TimeWeekly::GetTime() const {
    // Each unit is cut down by the next larger one: 200000 seconds become 2 days, 7 hours, 33
    // minutes and 20 seconds.
    const auto total = static_cast<int64_t>(timeRemaining.TotalSeconds());
    base::LogInfo("Còn lại: {} ngày, {} giờ, {} phút, {} giây.", total / 86400, total / 3600 % 24, total / 60 % 60,
                  total % 60);
}

// ---- Names

char32_t NameInputValidator::Validate(std::string& text, int /*pos*/, char32_t ch) {
    // Just ASCII passes this test, so the cast to char below loses nothing and one character is
    // one byte of text.size().
    const bool isLetterOrDigit = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
    // The length is tested before the character is added, so a text of 12 still takes a 13th.
    // IsNameAccepted then refuses the 13, which turns OK off and brings up the warning.
    if (!isLetterOrDigit || text.size() > static_cast<size_t>(PopupFakeLeaderboardUserNameEdit::kMaxLength)) return 0;
    text += static_cast<char>(ch);
    return ch;
}

// ---- A row

void FakeLeaderboardCellView::LoadData(const BoardRow& data, TypeRank typeDataRank, bool checkNull, bool /*isMy*/) {
    // With checkNull the cell hides itself when it has no row and shows itself again when it gets
    // one, as spare podium cells need. Without it a null row leaves the texts as they were and
    // merely clears Data.
    if (checkNull) {
        GetNode().SetActive(data != nullptr);
        if (!data) return;
    }
    Data = data;
    if (!data) return;
    const Ref<FakeLeaderboardController> board = TierBoard();
    // Only the player's row keeps two counts. A bot on the weekly list has its weekly count in
    // trophy, so it is read from there in every view.
    const int score = data->isMe && typeDataRank == TypeRank::Weekly ? data->trophyWeekly : data->trophy;
    m_txtName->SetText(data->name);
    m_txtScore->SetNumber(score);
    const int place = data->index;
    // Places start at 1: place 2 takes kCups[1], the silver cup. Any place outside 1 to 3 hides
    // the cup, which also clears it from a cell that showed a podium place before.
    const bool hasCup = place >= 1 && place <= 3;
    m_imgCupRank->GetNode().SetActive(hasCup);
    if (hasCup) m_imgCupRank->sprite = kCups[static_cast<size_t>(place - 1)];
    // Gold is shown for the first three weekly places alone. The group and its text are optional,
    // since not every kind of cell need have them.
    if (groupCoinReward) {
        const bool hasGold = hasCup && typeDataRank == TypeRank::Weekly && board;
        groupCoinReward->SetActive(hasGold);
        if (hasGold && txtCoinReward) txtCoinReward->SetNumber(board->dataConfig->GetRewardByRank(place));
    }
    if (m_txtPosition) {
        m_txtPosition->SetText(std::to_string(place));
        // Placed relative to the cup rather than to its own last position, so filling the same
        // cell repeatedly does not push the number further up.
        m_txtPosition->GetNode().SetLocalPosition(m_imgCupRank->GetNode().LocalPosition() +
                                                  Vec3(0, hasCup ? 25.0f : 0.0f, 0));
        // A score below the lowest tier shows dashes in place of a number. UpdateTxtRank looks for
        // exactly this text, so both must change together.
        if (board && board->TrophyToRank(score).rankName == FakeLeaderboardRankType::Unrank) {
            m_txtPosition->SetText("---");
        }
    }
    // An id that no country has, or a missing controller, hides the whole picture frame.
    const NationalData* country = board ? board->NationalByID(data->nationalID) : nullptr;
    m_pictureFrame->SetActive(country != nullptr);
    if (country) {
        // The Country view shows flags for all rows, the player's included. Elsewhere the player
        // has the profile avatar and a bot the picture of its country.
        if (typeDataRank == TypeRank::Country) {
            m_imgFlag->sprite = country->flag;
        } else {
            m_imgFlag->sprite =
                data->isMe ? Sprite(IDataExt::Config().profileConfig.GetAva(IDataExt::PlayerData().playerInfo.avaId))
                           : Sprite(country->avatar);
        }
    }
    if (m_bgMe) m_bgMe->SetActive(data->isMe);
    if (m_bgOther) m_bgOther->SetActive(!data->isMe);
    // Both cases set a colour, because a reused list cell may still have the colour of the row it
    // showed before. Podium cells and custom lines keep their own.
    if (!isCustomLine && m_Kind == Kind::Row) {
        Colour(*m_txtName, data->isMe ? kMyText : kOtherText);
        Colour(*m_txtScore, data->isMe ? kMyText : kOtherText);
    }
}

// Takes the place from the shared row again, as a view computed after LoadData may have given it a
// new index. Dashes stay, since an unranked score has no place to show.
void FakeLeaderboardCellView::UpdateTxtRank() {
    if (Data && m_txtPosition && m_txtPosition->GetText() != "---") m_txtPosition->SetText(std::to_string(Data->index));
}

// ---- The ranking panel

void PopupFakeLeaderboardAllUser::Init(PopupFakeLeaderboard& panelMain, TypeRank typeDataRank) {
    loadRankData = typeDataRank;
    const Ref<FakeLeaderboardController> board = TierBoard();
    if (!board || !board->leaderDataSave) {
        base::LogError("nulll");
        return;
    }
    m_panelMain = &panelMain;
    const FakeLeaderboardDataSave& save = *board->leaderDataSave;
    // A snapshot in ascending order, best row last. The list's cell count is fixed from it, so a
    // change in the save appears after the next Init.
    m_datas = save.playersToShowOnListView(typeDataRank);
    m_Adapter = std::make_shared<ExtendScrollerDelegate<FakeLeaderboardCellView>>();
    m_Adapter->Init(cellSize, static_cast<int>(m_datas.size()), Template::Of<FakeLeaderboardCellView>(),
                    [this](FakeLeaderboardCellView& cell, int index) { OnSetDataEvent(cell, index); });
    listView->SetAdapter(m_Adapter);
    m_MyUserData = FakeLeaderboardDataSave::userDataLeaderboard();
    // Fewer than three countries make a smaller podium: the spare cells hide.
    const Rows podium = save.top3ContainPlayer(typeDataRank);
    // Goes through the cells, not the rows, so that each cell is either filled or hidden.
    for (size_t i = 0; i < m_cellTop3.size(); ++i) {
        const BoardRow row = i < podium.size() ? podium[i] : nullptr;
        m_cellTop3[i]->LoadData(row, typeDataRank, true, row && row->isMe);
    }
    listView->ReloadData();
    board->UpdateMyUserCellView(*m_cellMy);
    const LeaderboardRankData tier = board->UserRank();
    ShowBadge(*img_myRank, *txt_myRank, tier);
    // Written into the player's shared row on every load, so it holds the place in the tab opened
    // last. GetRewardedRank reads it as the weekly place and therefore depends on the order of
    // calls in Show.
    m_MyUserData->rank = board->UserPosition(typeDataRank);
    ScrollToPlayerPosition();
}

void PopupFakeLeaderboardAllUser::OnSetDataEvent(FakeLeaderboardCellView& cellView, int dataIndex) {
    const int count = static_cast<int>(m_datas.size());
    if (dataIndex < 0 || dataIndex >= count) return;
    // The list draws from the top while m_datas ascends, so the index is turned round: of 7 rows,
    // cell 0 shows m_datas[6] and cell 6 shows m_datas[0].
    const BoardRow& row = m_datas[static_cast<size_t>(count - 1 - dataIndex)];
    cellView.LoadData(row, loadRankData, true, row && row->isMe);
    // The delayed call holds a Ref and tests it, since the cell may be gone by then. If the cell
    // has been reused meanwhile, UpdateTxtRank works from its current Data and so writes the right
    // row's place.
    const Ref<FakeLeaderboardCellView> cell = cellView;
    After(*this, kRankRefreshSeconds, [cell] {
        if (cell) cell->UpdateTxtRank();
    });
}

void PopupFakeLeaderboardAllUser::ScrollToPlayerPosition() {
    const auto mine = std::ranges::find_if(m_datas, [](const BoardRow& row) { return row && row->isMe; });
    const int count = static_cast<int>(m_datas.size());
    const int position = mine == m_datas.end() ? -1 : static_cast<int>(mine - m_datas.begin());
    // Turns the player's position into a cell index and goes two rows higher. With 7 rows and the
    // player at position 3, the cell is 3 and the list jumps to 1. A player near the top, or
    // missing from the rows, gives a negative value, which becomes 0.
    const int top = mine == m_datas.end() ? -kRowsAbovePlayer - 1 : count - position - 1 - kRowsAbovePlayer;
    listView->JumpTo(std::max(0, top));
}

// ---- The player's panel

void PopupFakeLeaderboardUserInfor::Init(PopupFakeLeaderboard& panelMain) {
    m_panelMain = &panelMain;
    const Ref<FakeLeaderboardController> board = TierBoard();
    if (!board) return;
    board->UpdateMyUserCellView(*m_userCell);
    ShowBadge(*img_myRank, *txt_myRank, board->UserRank());
}

// ---- The rename panel

void PopupFakeLeaderboardUserNameEdit::OnCreate() {
    // The resting position is remembered once, so that OnOk can put the warning back after
    // stopping its tweens.
    m_posWarning = m_panelWarning->LocalPosition();
    SetEvent(m_btnButtonOK, [this] { OnOk(); });
    // Validate appends what it accepts, so it gets a copy; here just its yes or no counts.
    m_inputName->validator = [](const std::string& text, char32_t ch) {
        std::string copy = text;
        return NameInputValidator::Validate(copy, 0, ch) != 0;
    };
    m_inputName->onValueChanged.Subscribe(this, [this](const std::string&) { CheckOk(); });
}

void PopupFakeLeaderboardUserNameEdit::OnEnable() {
    ScreenBehaviour::OnEnable();
    // m_panelMain is null until Init, so an enable before that leaves the field alone.
    // SetPopupType therefore calls Init first and then switches the node off and on.
    if (m_panelMain) m_inputName->SetText(FakeLeaderboardDataSave::userDataLeaderboard()->name);
    CheckOk();
}

// Both ends count: 4 and 12 characters are accepted, 3 and 13 are not.
bool PopupFakeLeaderboardUserNameEdit::IsNameAccepted() const {
    const int length = m_inputName->Length();
    return length >= kMinLength && length <= kMaxLength;
}

void PopupFakeLeaderboardUserNameEdit::CheckOk() {
    m_btnButtonOK->SetInteractable(IsNameAccepted());
    kit::SetGreyed(m_btnButtonOK, !IsNameAccepted());
    m_panelWarning->SetActive(!IsNameAccepted());
}

void PopupFakeLeaderboardUserNameEdit::OnOk() {
    KillTweens(*m_panelWarning);
    m_panelWarning->SetLocalPosition(m_posWarning);
    // The name is checked again here because OnOk is public and can be called without the button.
    if (!IsNameAccepted() || !m_panelMain) return;
    // The new name is stored before the save is raised and before the board reloads, so both
    // already have it. The reload keeps the open tab.
    if (const Ref<FakeLeaderboardController> board = TierBoard()) board->UpdateUsername(m_inputName->GetText());
    EventController::RaiseEvent(EventList::SAVE_DATA);
    m_panelMain->LoadData();
    m_panelMain->SetPopupType(PopupFakeLeaderboard::PopupType::UserAllRank);
}

// ---- The popup

void PopupFakeLeaderboard::OnCreate() {
    BasePopup::OnCreate();
    // These buttons belong to the panels, so the references must be taken before the handlers are
    // attached below.
    m_btnUserInforShow2 = m_panelAllUser->btnMyRank;
    m_btnEditNameHide = m_panelUsernameEdit->btnClose;
    m_btnUserInforHide = m_panelUserInfor->btnClose;
    SetEvent(m_btnEditNameShow, [this] { SetPopupType(PopupType::UserNameEdit); });
    SetEvent(m_btnEditNameHide, [this] { SetPopupType(PopupType::UserAllRank); });
    SetEvent(m_btnUserInforShow1, [this] { SetPopupType(PopupType::UserInfor); });
    SetEvent(m_btnUserInforShow2, [this] { SetPopupType(PopupType::UserInfor); });
    SetEvent(m_btnUserInforHide, [this] { SetPopupType(PopupType::UserAllRank); });
    for (const TypeRank type : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        TabOf(type)->Wire(this, [this, type] { SelectTab(type); });
    }
}

Ref<TabLeaderboard> PopupFakeLeaderboard::TabOf(TypeRank type) const {
    switch (type) {
        case TypeRank::Weekly: return tabWeekly;
        case TypeRank::World: return tabWorld;
        case TypeRank::Country: return tabCountry;
    }
    return tabWeekly;
}

void PopupFakeLeaderboard::Show() {
    const Ref<FakeLeaderboardController> board = TierBoard();
    const bool isUnlocked = board && board->IsUnlocked();
    FitToScreen(isUnlocked);
    BasePopup::Show();
    SetPopupType(PopupType::UserAllRank);
    screenLock->SetActive(!isUnlocked);
    screenLeaderboard->SetActive(isUnlocked);
    for (const TypeRank type : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        TabOf(type)->GetNode().SetActive(isUnlocked);
    }
    // A locked board stops here: nothing is loaded or paid and no countdown starts.
    if (!isUnlocked) {
        txtScreenLock->SetText(fmt::format("Unlock at level {}", board ? board->dataConfig->levelUnlockFeature : 0));
        return;
    }
    // Has to come before GetRewardedRank: loading the Weekly tab writes the weekly place that the
    // reward is based on.
    SelectTab(TypeRank::Weekly);
    GetRewardedRank();
    timeWeekly->LoadTimeRemaining();
}

void PopupFakeLeaderboard::SelectTab(TypeRank type) {
    // Set before LoadData, which reads it to choose the view.
    typeRank = type;
    timeWeekly->GetNode().SetActive(type == TypeRank::Weekly);
    if (type == TypeRank::Weekly) timeWeekly->LoadTimeRemaining();
    for (const TypeRank other : {TypeRank::Weekly, TypeRank::World, TypeRank::Country}) {
        TabOf(other)->ActiveTab(other == type);
        // The open tab's button is disabled, so pressing it again does not reload the list.
        TabOf(other)->btnTab->SetInteractable(other != type);
    }
    LoadData();
}

void PopupFakeLeaderboard::LoadData() {
    m_panelAllUser->Init(*this, typeRank);
}

// UserAllRank has no card of its own; hiding the other two uncovers the board beneath.
void PopupFakeLeaderboard::SetPopupType(PopupType popupType) {
    kit::ShowCard(m_panelUserInfor->GetNode(), popupType == PopupType::UserInfor);
    kit::ShowCard(m_panelUsernameEdit->GetNode(), popupType == PopupType::UserNameEdit);
    if (popupType == PopupType::UserInfor) m_panelUserInfor->Init(*this);
    if (popupType == PopupType::UserNameEdit) {
        m_panelUsernameEdit->Init(*this);
        // Filled as it shows, now that it knows its popup.
        m_panelUsernameEdit->GetNode().SetActive(false);
        m_panelUsernameEdit->GetNode().SetActive(true);
    }
}

void PopupFakeLeaderboard::GetRewardedRank() {
    SimulatedBoardRecord& record = PlayerPart<SimulatedBoardRecord>();
    if (!record.listTopRewarded) record.listTopRewarded.emplace();
    const Ref<FakeLeaderboardController> board = TierBoard();
    if (!board) return;
    // The weekly place, which the Weekly tab's load has just written.
    const int rank = FakeLeaderboardDataSave::userDataLeaderboard()->rank;
    // Each of the three places pays once until EventEndTime clears the list. A player paid for
    // place 3 who later climbs to 2 is paid for 2 as well, but falling back to 3 pays nothing
    // more.
    if (rank < 1 || rank > 3 || std::ranges::find(*record.listTopRewarded, rank) != record.listTopRewarded->end())
        return;
    // Noted even when the config gives no gold for the place, so it is not looked at again this
    // week.
    record.listTopRewarded->push_back(rank);
    const int gold = board->dataConfig->GetRewardByRank(rank);
    if (gold > 0) {
        // Paid before the reveal, so that closing it early loses nothing.
        PlayerData().hybridData.AddResource(ResourceType::Gold, gold, true);
        if (const Ref<ServicesController> services = Services()) {
            services->PushEvent(TrackingEvent::GoldIn("leaderboard", gold, "Free"));
        }
        if (const Ref<PopupRewardItem> reveal = Screen<PopupRewardItem>()) {
            reveal->SetResource({DataReward(ResourceType::Gold, gold)}, {.isAura = true, .isCoinFly = false}).Show();
        }
    }
    // Raised after both the note and the gold, so that one save holds the two together.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Kavri::FakeLeaderboard
