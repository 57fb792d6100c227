// The leaderboard popup's list panel and its rows.
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopupProfile.h"

namespace Kavri {
namespace {

constexpr double kTimeoutSeconds = 5;
// Counted in game time from the last scroll, drag or tap on a jump button.
constexpr double kJumpButtonsSeconds = 4;
constexpr float kFadeSeconds = 0.3f;
/// Rows from 1 to this wear a chest of the week's reward.
constexpr int kRewardedRanks = 10;
// The whole league, the player and 199 bots.
constexpr int kWeeklyRows = 200;
constexpr std::string_view kNoConnection = "Please check your internet connection!!!";
constexpr Color kMyText = Color::Hex(0x054400);
constexpr Color kOtherText = Color::Hex(0x813F00);
/// Chest pictures from place 1 down.
constexpr std::string_view kChests[] = {"chest/closed_5", "chest/closed_4", "chest/closed_3",
                                        "chest/closed_2", "chest/closed_2", "chest/closed_1"};
constexpr std::string_view kCups[] = {"leaderboards/cup_gold", "leaderboards/cup_silver", "leaderboards/cup_bronze"};

Ref<LeaderboardControllerV2> Controller() {
    return Controllers::Get<LeaderboardControllerV2>();
}

void Colour(Text& text, Color color) {
    TextStyle style = text.Style();
    style.color = color;
    text.SetStyle(style);
}

}  // namespace

// ---- A row

void PopupLeaderboard_RewardPreview::SetAmount(int amount) {
    // For unlimited lives the count is multiplied by 60 before it is formatted: 15 is passed on as
    // 900. Other types pass their count as it is.
    txtAmount->SetText(kit::AmountText(m_Type, m_Type == ResourceType::UnlimitedLive ? amount * 60 : amount));
}

// Both buttons are optional, so one class serves rows with and without them. The handler is looked
// up at the moment of the click, which lets the panel replace it each time the cell is given
// another row.
void LeaderboardCellViewV2::OnCreate() {
    if (m_BtnEditName) SetEvent(m_BtnEditName, [this] { OpenEditName(); });
    if (btnRewardPreview) {
        SetEvent(btnRewardPreview, [this] {
            if (onSwitchRewardPreview) onSwitchRewardPreview();
        });
    }
}

// Rank 1 takes the first picture. Rank 0 and ranks from 4 hide the cup, and the test also keeps
// the table from being read outside its three entries.
void LeaderboardCellViewV2::ShowCup(int rank) {
    const bool hasCup = rank >= 1 && rank <= 3;
    m_imgCupRank->GetNode().SetActive(hasCup);
    if (hasCup) m_imgCupRank->sprite = kCups[static_cast<size_t>(rank - 1)];
}

// The short form, used for the top three cells. Missing data hides the cell and also clears Data,
// so that no earlier player stays behind in it.
void LeaderboardCellViewV2::LoadData(const std::shared_ptr<LeaderboardUserDataV2>& data, Sprite avatar,
                                     TypeRank /*typeDataRank*/) {
    GetNode().SetActive(data != nullptr);
    Data = data;
    if (!data) return;
    m_txtName->SetText(data->name);
    m_imgAvatar->sprite = avatar;
    if (m_txtScore) m_txtScore->SetNumber(data->trophy);
    ShowCup(data->rank);
}

// The full form, for list rows and for the player's own line. It sets every visible part anew,
// because the cell may have shown another player before.
void LeaderboardCellViewV2::LoadData(const std::shared_ptr<LeaderboardUserDataV2>& data, Sprite avatar,
                                     TypeRank typeDataRank, bool myUserOutOfList, int displayCount) {
    GetNode().SetActive(data != nullptr);
    Data = data;
    if (!data) return;
    m_txtName->SetText(data->name);
    m_BtnEditName->GetNode().SetActive(data->isMe);
    m_txtScore->SetNumber(typeDataRank == TypeRank::Weekly ? data->trophyWeekly : data->trophy);
    const bool isOutside = data->isMe && myUserOutOfList;
    // A player beyond the displayed rows has no exact place shown: with 100 rows displayed the
    // text is "101+".
    m_txtPosition->SetText(isOutside ? fmt::format("{}+", displayCount + 1) : fmt::format("{}", data->rank));
    // The cup only for the three places that have one; a stand-by row's place 0 has none.
    ShowCup(isOutside ? 0 : data->rank);
    // Chests belong to places 1 to 10 of the weekly board. The player's line gets none when it
    // stands outside the list.
    const bool hasReward =
        typeDataRank == TypeRank::Weekly && !isOutside && data->rank >= 1 && data->rank <= kRewardedRanks;
    groupCoinReward->SetActive(hasReward);
    if (hasReward) {
        // Places 1 to 6 have an entry each, and later ones share the last: place 8 gives min(7, 5)
        // = 5.
        const size_t chest = std::min(static_cast<size_t>(data->rank - 1), std::size(kChests) - 1);
        imgReward->sprite = kChests[chest];
        const Ref<LeaderboardControllerV2> controller = Controller();
        // Bundles are looked up by index, which counts from 0, so the row at place 1 asks for 0.
        // Without a bundle the chest still shows, but its bubble has no rewards in it.
        const LeaderboardRewardBundle* bundle =
            controller ? controller->config->GetWeeklyRewardBundle(data->index) : nullptr;
        InitRewardPreview(bundle ? bundle->rewards : std::vector<LeaderboardResourceReward>{});
    }
    // On a cup the place sits higher, on its bowl.
    m_txtPosition->GetNode().SetLocalPosition(m_imgCupRank->GetNode().LocalPosition() +
                                              Vec3(0, m_imgCupRank->GetNode().IsActiveSelf() ? 25.0f : 0.0f, 0));
    m_imgAvatar->sprite = avatar;
    m_bgMe->SetActive(data->isMe);
    m_bgOther->SetActive(!data->isMe);
    // A line with its own design keeps the colours it came with.
    if (!isCustomLine) {
        Colour(*m_txtName, data->isMe ? kMyText : kOtherText);
        Colour(*m_txtScore, data->isMe ? kMyText : kOtherText);
    }
    // An open bubble would otherwise stay on the cell and show over the next player's row.
    rewardPreviewBubble->SetActive(false);
}

// Each reward takes the first preview of its type that is still inactive, so the active state
// doubles as the mark for "taken". That is why all are hidden first. Two rewards of one type need
// two previews, and a reward that finds none is left out.
void LeaderboardCellViewV2::InitRewardPreview(const std::vector<LeaderboardResourceReward>& rewards) {
    for (const Ref<PopupLeaderboard_RewardPreview>& preview : rewardObjs) preview->GetNode().SetActive(false);
    for (const LeaderboardResourceReward& reward : rewards) {
        const auto preview = std::ranges::find_if(
            rewardObjs, [&](const auto& p) { return p->Type() == reward.type && !p->GetNode().IsActiveSelf(); });
        if (preview == rewardObjs.end()) continue;
        (*preview)->GetNode().SetActive(true);
        (*preview)->SetAmount(reward.count);
    }
}

// No value means toggle, while true or false sets the state. The pop-in plays only when the bubble
// goes from hidden to shown, so setting true twice does not replay it.
void LeaderboardCellViewV2::SwitchRewardPreview(std::optional<bool> value) {
    if (!rewardPreviewBubble) return;
    const bool show = value.value_or(!rewardPreviewBubble->IsActiveSelf());
    if (show && !rewardPreviewBubble->IsActiveSelf()) kit::PopIn(rewardPreviewBubble);
    rewardPreviewBubble->SetActive(show);
}

bool LeaderboardCellViewV2::IsRewardPreviewShown() const {
    return rewardPreviewBubble && rewardPreviewBubble->IsActiveSelf();
}

void LeaderboardCellViewV2::OpenEditName() {
    if (const Ref<PopupProfile> profile = Screen<PopupProfile>()) profile->Show();
}

// ---- The panel

void PopupLeaderboardAllUserV2::OnCreate() {
    // Each jump also calls ShowJumpButtons, which restarts the wait before the buttons hide, so
    // they stay while the player is using them.
    SetEvent(m_btnScrollToTop, [this] {
        ScrollToTop();
        ShowJumpButtons();
    });
    SetEvent(m_btnScrollToBottom, [this] {
        ScrollToBottom();
        ShowJumpButtons();
    });
    SetEvent(m_btnScrollToMe, [this] {
        ScrollToPlayerPosition();
        ShowJumpButtons();
    });
    listView->onScrolled.Subscribe(this, [this] {
        // Scrolling prolongs the buttons' stay but does not bring them up; the start of a drag
        // does that in OnUpdate.
        if (_isButtonsVisible) _lastScrollTime = Time::Game();
    });
    listView->spacing = 4;
}

// Prepares the panel for a tab. The weekly league is local and is displayed at once; the online
// tabs first show an empty list with the loading panel and fill it when the fetch answers.
void PopupLeaderboardAllUserV2::Init(PopupLeaderboardV2& panelMain, TypeRank typeDataRank) {
    loadRankData = typeDataRank;
    m_panelMain = &panelMain;
    _hasScrolledToPlayer = false;
    _isAllDataReady = false;
    _isButtonsVisible = false;
    // The fade is stopped before alpha is set, or a running one would go on changing the value.
    m_Fade.Kill();
    m_jumpButtonsGroup->alpha = 0;
    m_jumpButtonsGroup->SetActive(false);
    // Raised for every tab, the weekly one included. If the world tab was request 3 and the player
    // moves to the weekly tab, which is 4, a late answer still carrying 3 no longer matches.
    const int request = ++m_Request;
    const Ref<LeaderboardControllerV2> controller = Controller();
    if (typeDataRank == TypeRank::Weekly && controller && controller->IsWeeklyOn()) {
        m_Timeout.Kill();
        _isAllDataReady = true;
        loadingPanel->SetActive(false);
        m_datas = controller->WeekList();
        // Passing false leaves the scroll to the call below, so that the list jumps once.
        Display(typeDataRank, false);
        ScrollToPlayerPosition();
        return;
    }
    m_datas.clear();
    loadingPanel->SetActive(true);
    txtLoadingStatus->SetText("Loading...");
    StartTimeout();
    // An adapter with 0 rows clears the previous tab's rows from the list while the new ones load.
    m_Adapter = std::make_shared<ExtendScrollerDelegate<LeaderboardCellViewV2>>();
    m_Adapter->Init(cellSize, 0, Template::Of<LeaderboardCellViewV2>(), {});
    listView->SetAdapter(m_Adapter);
    listView->ReloadData();
    for (const Ref<LeaderboardCellViewV2>& cell : m_cellTop3) cell->GetNode().SetActive(false);
    m_cellMy->GetNode().SetActive(false);
    if (!controller) return;
    const Ref<PopupLeaderboardAllUserV2> self = *this;
    // This may run twice for one request, with cached rows and then with fetched ones. Each
    // success redraws the list, but only the first scrolls to the player.
    controller->FetchLeaderboard([self, request](const LeagueRows& /*rows*/, bool isSuccess) {
        // An answer for a panel that has gone, or for an earlier tab, is dropped.
        if (!self || !self->GetNode().IsActiveInTree() || request != self->m_Request) return;
        self->m_Timeout.Kill();
        if (!isSuccess) {
            // Only the text changes: rows already shown from a cached answer stay on screen.
            self->txtLoadingStatus->SetText(std::string(kNoConnection));
            return;
        }
        const Ref<LeaderboardControllerV2> owner = Controller();
        // The rows passed in are ignored in favour of the controller's views, which put the
        // player's current profile in, sort and number them.
        switch (self->loadRankData) {
            case TypeRank::Country: self->m_datas = owner->CountryList(); break;
            case TypeRank::World: self->m_datas = owner->WorldList(); break;
            case TypeRank::Weekly: self->m_datas = owner->WeekList(); break;
        }
        self->_isAllDataReady = true;
        self->loadingPanel->SetActive(false);
        self->RefreshUI(self->loadRankData);
    });
}

void PopupLeaderboardAllUserV2::StartTimeout() {
    m_Timeout.Kill();
    // Changes the text only. The request goes on, and an answer after the 5 seconds still fills
    // the list.
    m_Timeout = After(*this, static_cast<float>(kTimeoutSeconds), [this] {
        if (!_isAllDataReady) txtLoadingStatus->SetText(std::string(kNoConnection));
    });
}

void PopupLeaderboardAllUserV2::RefreshUI(TypeRank typeDataRank) {
    Display(typeDataRank, true);
}

void PopupLeaderboardAllUserV2::Display(TypeRank typeDataRank, bool isRefresh) {
    // Must come before ShortenDisplayList, which may cut the player's row off. m_MyUserData then
    // still has the real score for the line of their own.
    const auto mine = std::ranges::find_if(m_datas, [](const auto& row) { return row->isMe; });
    if (mine != m_datas.end()) {
        m_MyUserData = *mine;
    } else {
        const PlayerSecret& player = PlayerData();
        // The player is not among the rows, so a line is made from the record. Its rank 0 is not
        // displayed, as a player outside the list gets the "+" text.
        m_MyUserData = std::make_shared<LeaderboardUserDataV2>(
            LeaderboardUserDataV2{.id = "-1",
                                  .isMe = true,
                                  .rank = 0,
                                  .name = player.playerInfo.name,
                                  .nationalID = LeaderboardControllerV2::GetPersistentCountryID(),
                                  .avatarID = player.playerInfo.avaId,
                                  .trophy = player.level - 1,
                                  .trophyWeekly = 0});
    }
    ShortenDisplayList();
    m_Adapter = std::make_shared<ExtendScrollerDelegate<LeaderboardCellViewV2>>();
    // The row count is read after the shortening, so the adapter and m_datas agree on the size.
    m_Adapter->Init(cellSize, static_cast<int>(m_datas.size()), Template::Of<LeaderboardCellViewV2>(),
                    [this](LeaderboardCellViewV2& cell, int index) { OnSetDataEvent(cell, index); });
    listView->SetAdapter(m_Adapter);
    for (size_t k = 0; k < m_cellTop3.size(); ++k) {
        // With fewer than three rows the remaining cells get null and hide themselves.
        m_cellTop3[k]->LoadData(k < m_datas.size() ? m_datas[k] : nullptr,
                                k < m_datas.size() ? GetAvatar(m_datas[k]->avatarID) : Sprite{}, typeDataRank);
    }
    listView->ReloadData(0);
    m_cellMy->LoadData(m_MyUserData, GetAvatar(m_MyUserData->avatarID), typeDataRank, m_MyUserOutOfList,
                       m_DisplayCount);
    // Only the first refresh after Init scrolls, so that a second answer does not pull the list
    // away from where the player has moved it.
    if (isRefresh && !_hasScrolledToPlayer) {
        ScrollToPlayerPosition();
        _hasScrolledToPlayer = true;
    }
}

void PopupLeaderboardAllUserV2::ShortenDisplayList() {
    const Ref<LeaderboardControllerV2> controller = Controller();
    int count = 0;
    if (controller) {
        const LeaderboardConfigV2& config = *controller->config;
        count = loadRankData == TypeRank::Weekly  ? config.weeklyDisplayCount
                : loadRankData == TypeRank::World ? config.worldDisplayCount
                                                  : config.countryDisplayCount;
        // Bots can raise the limit but not lower it: a world limit of 100 with
        // maxUserInLeaderBoard at 150 gives 150, and with 50 it stays 100. The line below then
        // overrides both for an enabled weekly league.
        if (config.enableFakeBots) count = std::max(count, config.maxUserInLeaderBoard);
        if (loadRankData == TypeRank::Weekly && config.enableWeekly) count = kWeeklyRows;
    }
    m_DisplayCount = count;
    // Without a controller the count is 0 and the list becomes empty. A negative limit is treated
    // as 0, as it would otherwise turn into a huge size.
    if (std::ssize(m_datas) > count) m_datas.resize(static_cast<size_t>(std::max(0, count)));
    // Checked after the cut, so it covers both a player who was never in the rows and one who
    // stood below the limit.
    m_MyUserOutOfList = std::ranges::none_of(m_datas, [](const auto& row) { return row->isMe; });
}

Sprite PopupLeaderboardAllUserV2::GetAvatar(int id) {
    // An id outside the list gives the nearest avatar.
    return IDataExt::Config().profileConfig.GetAva(id);
}

void PopupLeaderboardAllUserV2::JumpTo(int index) {
    listView->JumpTo(std::max(0, index));
}

void PopupLeaderboardAllUserV2::ScrollToPlayerPosition() {
    const auto mine = std::ranges::find_if(m_datas, [](const auto& row) { return row->isMe; });
    if (mine == m_datas.end()) return;
    // Aims one row before the player, so that the neighbour above can be seen too: index 56 jumps
    // to 55. At index 0 this gives -1, which JumpTo raises to 0.
    JumpTo(static_cast<int>(mine - m_datas.begin()) - 1);
}

void PopupLeaderboardAllUserV2::ScrollToTop() {
    if (!m_datas.empty()) JumpTo(0);
}

void PopupLeaderboardAllUserV2::ScrollToBottom() {
    if (!m_datas.empty()) JumpTo(static_cast<int>(m_datas.size()) - 1);
}

void PopupLeaderboardAllUserV2::OnSetDataEvent(LeaderboardCellViewV2& cellView, int dataIndex) {
    // Init empties m_datas while the previous adapter is still attached, so an index can arrive
    // that has no row any more.
    if (dataIndex < 0 || dataIndex >= std::ssize(m_datas)) return;
    const auto& row = m_datas[static_cast<size_t>(dataIndex)];
    cellView.LoadData(row, GetAvatar(row->avatarID), loadRankData, m_MyUserOutOfList, m_DisplayCount);
    const Ref<LeaderboardCellViewV2> cell = cellView;
    // Keeps at most one bubble open in the list: the one on another cell is closed before this one
    // is toggled. The handler outlives this call, so it holds a Ref to the cell and not the
    // parameter.
    cellView.onSwitchRewardPreview = [this, cell] {
        if (currentCellShowingRewardPreview && currentCellShowingRewardPreview != cell) {
            currentCellShowingRewardPreview->SwitchRewardPreview(false);
        }
        cell->SwitchRewardPreview();
        currentCellShowingRewardPreview = cell;
    };
}

void PopupLeaderboardAllUserV2::HideRewardPreview() {
    if (currentCellShowingRewardPreview) currentCellShowingRewardPreview->SwitchRewardPreview(false);
}

void PopupLeaderboardAllUserV2::ShowJumpButtons() {
    // There is nothing to jump to before the rows have arrived.
    if (!_isAllDataReady) return;
    // Renewed even when the buttons are already visible; the return below then avoids starting the
    // fade again.
    _lastScrollTime = Time::Game();
    if (_isButtonsVisible) return;
    _isButtonsVisible = true;
    m_Fade.Kill();
    m_jumpButtonsGroup->SetActive(true);
    m_Fade = Tween(*m_jumpButtonsGroup).FadeTo(1, kFadeSeconds);
}

void PopupLeaderboardAllUserV2::HideJumpButtons() {
    // Cleared at once and not at the end of the fade, or OnUpdate would start a new fade on every
    // frame. The group itself stays active until it has faded out.
    _isButtonsVisible = false;
    m_Fade.Kill();
    m_Fade =
        Tween(*m_jumpButtonsGroup).FadeTo(0, kFadeSeconds).OnComplete([this] { m_jumpButtonsGroup->SetActive(false); });
}

void PopupLeaderboardAllUserV2::OnUpdate(float /*delta*/) {
    // The start of a drag: the jump buttons come, and an open bubble goes.
    const bool isDragging = listView->IsDragging();
    if (isDragging && !m_WasDragging) {
        HideRewardPreview();
        ShowJumpButtons();
    }
    // Remembered for the next frame, so that a drag held over many frames acts only once, at its
    // start.
    m_WasDragging = isDragging;
    if (_isButtonsVisible && Time::Game() - _lastScrollTime >= kJumpButtonsSeconds) HideJumpButtons();
}

void PopupLeaderboardAllUserV2::OnDisable() {
    // A fetch still under way needs no cancelling here, since its answer checks that the panel is
    // active.
    m_Timeout.Kill();
    ScreenBehaviour::OnDisable();
}

}  // namespace Kavri
