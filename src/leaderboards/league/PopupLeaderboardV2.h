#pragma once

#include <vector>

#include "leaderboards/league/LeaderboardDataSaveV2.h"
#include "ui/kit/TimeCooldown.h"
#include "ui/lists/ExtendScrollerDelegate.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

struct LeaderboardResourceReward;
class PopupLeaderboardV2;

/// The leaderboard's tabs.
enum class TypeRank { Weekly, World, Country };

/// A tab button, raised while its tab shows. The simulated board's popup has them too.
class TabLeaderboard : public ScreenBehaviour {
public:
    explicit TabLeaderboard(std::string title) : m_Title(std::move(title)) {}
    Layout Build();

    void ActiveTab(bool isActive);
    /// A tap plays the selection haptic and raises the tab, then runs the owner's action.
    void Wire(Owner owner, Action onSelect);

    Ref<Button> btnTab;
    /// Violet while its tab shows, grey otherwise.
    Ref<Node> imgTab;

private:
    std::string m_Title;
};

/// The weekly league's time left, from the controller's countdown.
class LeaderboardTimeWeekly : public _BaseBehaviour {
public:
    Layout Build();

    Ref<Text> txtTime;

private:
    void OnUpdate(float delta) override;
    int m_Shown = -1;
};

/// One kind of reward in a row's bubble.
class PopupLeaderboard_RewardPreview : public _BaseBehaviour {
public:
    explicit PopupLeaderboard_RewardPreview(ResourceType type) : m_Type(type) {}
    Layout Build();

    ResourceType Type() const { return m_Type; }
    void SetAmount(int amount);

    Ref<Text> txtAmount;

private:
    ResourceType m_Type;
};

/// A row of the lists, a cell of the podium, or the player's own pinned row.
class LeaderboardCellViewV2 : public ScreenBehaviour {
public:
    enum class Kind { Row, Podium };

    explicit LeaderboardCellViewV2(Kind kind = Kind::Row) : m_Kind(kind) {}
    Layout Build();

    /// A podium cell: the name, the picture and the all-time trophies.
    void LoadData(const std::shared_ptr<LeaderboardUserDataV2>& data, Sprite avatar, TypeRank typeDataRank);
    /// A row of a list, or the pinned one.
    void LoadData(const std::shared_ptr<LeaderboardUserDataV2>& data, Sprite avatar, TypeRank typeDataRank,
                  bool myUserOutOfList, int displayCount);
    void InitRewardPreview(const std::vector<LeaderboardResourceReward>& rewards);
    void SwitchRewardPreview(std::optional<bool> value = std::nullopt);
    void OpenEditName();
    bool IsRewardPreviewShown() const;

    std::shared_ptr<LeaderboardUserDataV2> Data;
    Ref<Text> m_txtPosition;
    Ref<Text> m_txtName;
    Ref<Text> m_txtScore;
    Ref<Image> m_imgAvatar;
    Ref<Image> m_imgCupRank;
    /// The player's background, and the others'.
    Ref<Node> m_bgMe;
    Ref<Node> m_bgOther;
    Ref<Node> groupCoinReward;
    Ref<Image> imgReward;
    Ref<Button> btnRewardPreview;
    Ref<Button> m_BtnEditName;
    std::vector<Ref<PopupLeaderboard_RewardPreview>> rewardObjs;
    Ref<Node> rewardPreviewBubble;
    bool isCustomLine = false;
    Action onSwitchRewardPreview;

private:
    void OnCreate() override;
    void ShowCup(int rank);

    Kind m_Kind;
};

/// The list panel of the popup: the podium, the rows, the player's pinned row, the loading cover and the jump buttons.
class PopupLeaderboardAllUserV2 : public ScreenBehaviour {
public:
    static constexpr float cellSize = 132;

    Layout Build();

    void Init(PopupLeaderboardV2& panelMain, TypeRank typeDataRank);
    void RefreshUI(TypeRank typeDataRank);
    void ShortenDisplayList();
    static Sprite GetAvatar(int id);
    void ScrollToPlayerPosition();
    void ScrollToTop();
    void ScrollToBottom();
    void OnSetDataEvent(LeaderboardCellViewV2& cellView, int dataIndex);
    void ShowJumpButtons();
    void HideJumpButtons();
    void HideRewardPreview();

    const LeagueRows& Rows() const { return m_datas; }
    bool IsLoading() const { return loadingPanel->IsActiveSelf(); }

    Ref<RecyclingList> listView;
    std::vector<Ref<LeaderboardCellViewV2>> m_cellTop3;
    Ref<LeaderboardCellViewV2> m_cellMy;
    Ref<Node> loadingPanel;
    Ref<Text> txtLoadingStatus;
    Ref<Button> m_btnScrollToTop;
    Ref<Button> m_btnScrollToBottom;
    Ref<Button> m_btnScrollToMe;
    Ref<Node> m_jumpButtonsGroup;
    /// The list with its back, which the popup makes taller on a tall screen.
    Ref<Node> listArea;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void OnDisable() override;
    /// The shared steps of a shown list.
    void Display(TypeRank typeDataRank, bool isRefresh);
    void JumpTo(int index);
    void StartTimeout();

    double _lastScrollTime = 0;
    bool _isButtonsVisible = false;
    Motion m_Fade;
    Motion m_Timeout;
    LeagueRows m_datas;
    std::shared_ptr<ExtendScrollerDelegate<LeaderboardCellViewV2>> m_Adapter;
    PopupLeaderboardV2* m_panelMain = nullptr;
    std::shared_ptr<LeaderboardUserDataV2> m_MyUserData;
    bool _hasScrolledToPlayer = false;
    bool _isAllDataReady = false;
    TypeRank loadRankData = TypeRank::Weekly;
    int m_DisplayCount = 0;
    bool m_MyUserOutOfList = false;
    Ref<LeaderboardCellViewV2> currentCellShowingRewardPreview;
    /// Each Init counts one: an answer for an earlier one is dropped.
    int m_Request = 0;
    bool m_WasDragging = false;
};

/// The leaderboard behind the home screen's tab: the weekly league against bots, and the online world and country
/// boards.
class PopupLeaderboardV2 : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void LoadData();
    void UpdateTabInteractable();
    /// A taller screen gets a longer list.
    /// The board grows with a tall screen; locked, the dialog holds only the lock.
    void FitToScreen(bool isUnlocked);
    /// As a tap on it: its haptic, its look and its list.
    void SelectTab(TypeRank type);

    Ref<PopupLeaderboardAllUserV2> m_panelAllUser;
    Ref<TabLeaderboard> tabWeekly;
    Ref<TabLeaderboard> tabWorld;
    Ref<TabLeaderboard> tabCountry;
    /// The three tabs' row, which a locked board hides.
    Ref<Node> tabBar;
    Ref<LeaderboardTimeWeekly> timeWeekly;
    TypeRank typeRank = TypeRank::Weekly;
    Ref<Node> screenLock;
    Ref<Node> screenLeaderboard;
    Ref<Text> txtScreenLock;
    /// Opens the simulated tier board.
    Ref<Button> btnTiers;
    Ref<Node> boardArea;

private:
    void OnCreate() override;
    Ref<TabLeaderboard> TabOf(TypeRank type) const;
};

}  // namespace Kavri
