#pragma once

#include <vector>

#include "leaderboards/LeaderboardRecords.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class SkeletonAnimOT;

/// A part of the weekly result popup that shows and hides.
class PopupLeaderboardReward_SubComponent : public ScreenBehaviour {
public:
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }
};

/// The place, the cup, the week's trophies, and the chest with its claim.
class PopupLeaderboardReward_Main : public PopupLeaderboardReward_SubComponent {
public:
    Layout Build();

    /// `position` from 0; the popup shows the place from 1.
    void Init(int trophy, int position, bool hasReward);

    std::vector<Ref<Node>> cups;
    Ref<Node> noCup;
    Ref<Text> txtPosition;
    Ref<Text> txtChest;
    Ref<Text> txtClaim;
    Ref<Text> txtTrophy;
    Ref<SkeletonAnimOT> chestAnim;
    Ref<Button> btnClaim;
    Action onClaim;

private:
    void OnCreate() override;
};

/// The reveal of what the week won: it hides the result and reveals the rewards, which are paid as the reveal closes.
class PopupLeaderboardReward_Chest : public PopupLeaderboardReward_SubComponent {
public:
    /// Only keeps them: the shared reveal is filled as the claim opens it, so that nothing shown in between can take
    /// its place.
    void Init(std::vector<LeaderboardResourceReward> rewards) { m_Rewards = std::move(rewards); }
    void Show() override;

private:
    std::vector<LeaderboardResourceReward> m_Rewards;
};

/// The result of a finished week of the league, shown once at home or as the week ends.
class PopupLeaderboardReward : public BasePopup {
public:
    Layout Build();

    /// Fills it, and keeps the rewards in the player's record until they are paid.
    void Init(const LeaderboardResult& result);

    Ref<PopupLeaderboardReward_Main> main;
    Ref<PopupLeaderboardReward_Chest> chest;

private:
    void OnCreate() override;
};

}  // namespace Kavri
