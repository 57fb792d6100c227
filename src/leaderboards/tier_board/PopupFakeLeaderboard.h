#pragma once

#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "ui/kit/TimeCooldown.h"

namespace engine {
class TextInput;
}

namespace Kavri::FakeLeaderboard {

class PopupFakeLeaderboard;

/// The week's time left on the tier board; at its end the weekly board starts again and the next week is armed.
class TimeWeekly : public TimeCooldown {
public:
    void LoadTimeRemaining() override;
    /// Logs the time left.
    void GetTime() const;

protected:
    void EventEndTime() override;
};

/// Letters and digits only, at the end of the text, while it has 12 characters or fewer.
struct NameInputValidator {
    /// The character accepted, or 0; the caret is neither used nor moved.
    static char32_t Validate(std::string& text, int pos, char32_t ch);
};

/// A row of the tier board, of its podium, or the player's own.
class FakeLeaderboardCellView : public ScreenBehaviour {
public:
    enum class Kind { Row, Podium };

    explicit FakeLeaderboardCellView(Kind kind = Kind::Row) : m_Kind(kind) {}
    Layout Build();

    void LoadData(const BoardRow& data, TypeRank typeDataRank, bool checkNull, bool isMy);
    void UpdateTxtRank();

    BoardRow Data;
    Ref<Text> m_txtPosition;
    Ref<Text> m_txtName;
    Ref<Text> m_txtScore;
    Ref<Image> m_imgFlag;
    Ref<Node> m_pictureFrame;
    Ref<Image> m_imgCupRank;
    Ref<Node> m_bgMe;
    Ref<Node> m_bgOther;
    Ref<Node> groupCoinReward;
    Ref<Text> txtCoinReward;
    bool isCustomLine = false;

private:
    Kind m_Kind;
};

/// The podium, the rows around the player and the player's row with its tier.
class PopupFakeLeaderboardAllUser : public ScreenBehaviour {
public:
    static constexpr float cellSize = 124;

    Layout Build();

    void Init(PopupFakeLeaderboard& panelMain, TypeRank typeDataRank);
    void ScrollToPlayerPosition();
    void OnSetDataEvent(FakeLeaderboardCellView& cellView, int dataIndex);

    const Rows& Datas() const { return m_datas; }

    Ref<RecyclingList> listView;
    /// The list with its back, which the popup makes taller on a tall screen.
    Ref<Node> listArea;
    std::vector<Ref<FakeLeaderboardCellView>> m_cellTop3;
    Ref<FakeLeaderboardCellView> m_cellMy;
    Ref<Image> img_myRank;
    Ref<Text> txt_myRank;
    /// The tier's row, which opens the player's own panel.
    Ref<Button> btnMyRank;

private:
    Rows m_datas;
    std::shared_ptr<ExtendScrollerDelegate<FakeLeaderboardCellView>> m_Adapter;
    PopupFakeLeaderboard* m_panelMain = nullptr;
    BoardRow m_MyUserData;
    TypeRank loadRankData = TypeRank::Weekly;
};

/// The player's row and tier, on its own.
class PopupFakeLeaderboardUserInfor : public ScreenBehaviour {
public:
    Layout Build();

    void Init(PopupFakeLeaderboard& panelMain);

    Ref<FakeLeaderboardCellView> m_userCell;
    Ref<Image> img_myRank;
    Ref<Text> txt_myRank;
    Ref<Button> btnClose;
    /// The card itself, over the shade that covers the board.
    Ref<Node> card;

private:
    PopupFakeLeaderboard* m_panelMain = nullptr;
};

/// Renames the player on the board: 4 to 12 letters or digits.
class PopupFakeLeaderboardUserNameEdit : public ScreenBehaviour {
public:
    static constexpr int kMinLength = 4;
    static constexpr int kMaxLength = 12;

    Layout Build();

    void Init(PopupFakeLeaderboard& panelMain) { m_panelMain = &panelMain; }
    void OnOk();
    bool IsNameAccepted() const;

    Ref<engine::TextInput> m_inputName;
    Ref<Button> m_btnButtonOK;
    Ref<Button> btnClose;
    Ref<Node> m_panelWarning;
    /// The card itself, over the shade that covers the board.
    Ref<Node> card;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CheckOk();

    PopupFakeLeaderboard* m_panelMain = nullptr;
    Vec3 m_posWarning;
};

/// The simulated tier board, opened from the leaderboard: Weekly, World and Country against bots, with gold for the
/// week's first three places once each.
class PopupFakeLeaderboard : public BasePopup {
public:
    enum class PopupType { UserAllRank, UserNameEdit, UserInfor };

    Layout Build();

    void Show() override;
    /// A taller screen gets a longer list.
    /// The board grows with a tall screen; locked, the dialog holds only the lock.
    void FitToScreen(bool isUnlocked);
    void LoadData();
    void SetPopupType(PopupType popupType);
    void GetRewardedRank();
    void SelectTab(TypeRank type);

    Ref<Button> m_btnEditNameShow;
    Ref<Button> m_btnEditNameHide;
    Ref<Button> m_btnUserInforShow1;
    Ref<Button> m_btnUserInforShow2;
    Ref<Button> m_btnUserInforHide;
    Ref<PopupFakeLeaderboardAllUser> m_panelAllUser;
    Ref<PopupFakeLeaderboardUserNameEdit> m_panelUsernameEdit;
    Ref<PopupFakeLeaderboardUserInfor> m_panelUserInfor;
    Ref<TabLeaderboard> tabWeekly;
    Ref<TabLeaderboard> tabWorld;
    Ref<TabLeaderboard> tabCountry;
    Ref<TimeWeekly> timeWeekly;
    TypeRank typeRank = TypeRank::Weekly;
    Ref<Node> screenLock;
    Ref<Node> boardArea;
    Ref<Text> txtScreenLock;
    Ref<Node> screenLeaderboard;

private:
    void OnCreate() override;
    Ref<TabLeaderboard> TabOf(TypeRank type) const;
};

/// The tier board's controller, when it is there.
Ref<FakeLeaderboardController> TierBoard();

}  // namespace Kavri::FakeLeaderboard
