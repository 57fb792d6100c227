#pragma once

#include <string>

#include "ui/screen/BasePopup.h"

namespace Kavri {

class MultiplierBar;

/// The page of a given-up level. Its fail forms show the level with the gold it would have paid, and try it again
/// (which needs a life) or go home; its lose forms warn of what leaving costs and still offer a play-on.
class PopupGiveUp : public BasePopup {
public:
    enum class TypePopup { LoseMagicStreak, LoseBroomStreak, LoseLife, FailNormal, FailHard, FailSupperHard };

    Layout Build();

    void ShowWithType(TypePopup type);
    void OnPlayOn();
    void OnTryAgain();
    void OnCloseLosePopup();
    void OnCloseFailPopup();
    void ShowLoseLife();
    void UpdateSkinModeGame(bool isActive);
    void ActiveStreak();

    /// The fail form for the level's difficulty.
    static TypePopup FailTypeOfLevel();
    /// The daily challenge's label: the stored calendar month's name and the day being played.
    static std::string DailyLabel(int storedMonth, int playedDay);

    TypePopup typePopup = TypePopup::FailNormal;
    bool isCanQuit = false;

private:
    void OnStart() override;
    static bool IsFail(TypePopup type) { return type >= TypePopup::FailNormal; }
    bool isActiveBalloonStreak() const;
    bool isActiveMagicStreak() const;

    Ref<Node> contentPopup;
    Ref<Node> objLoseMagicStreak;
    Ref<Node> objLoseBroomStreak;
    Ref<Node> objLoseLife;
    Ref<Node> objFailNormal;
    Ref<Node> objFailHard;
    Ref<Node> objFailSupperHard;
    Ref<Node> objReward;
    Ref<Text> txtLevel;
    Ref<Text> txtLevelHard;
    Ref<Text> txtLevelSuperHard;
    Ref<Text> txtRewardGold;
    Ref<Button> btnPlayOn;
    Ref<Text> txtPricePlayOn;
    Ref<Button> btnTryAgain;
    Ref<Button> btnCloseLosePopup;
    Ref<Button> btnCloseFailPopup;
    Ref<Node> groupNormal;
    Ref<Node> groupHard;
    Ref<Node> groupSuperHard;
    Ref<Node> ribbon;
    Ref<Text> txtStatus;
    Ref<Node> animLivesBreak;
    Ref<Node> animBallonbreak;
    Ref<Text> txtCountStreak;
    Ref<MultiplierBar> coefficientMagicStreak;
    /// On the reward of a hard level: how many times the normal gold it pays.
    Ref<Node> tagX5;
    Ref<Text> txtTagX5;
    Ref<Node> loseBody;
    Ref<Node> failBody;
    Ref<Node> normalTitles;
    Ref<Node> dailyChallengeTitles;
};

}  // namespace Kavri
