// The one controller of a level in the scene "Game". It reads the level, spawns and lays out the tubes, turns taps
// into pours, runs undo, the helper modes, the order bags, the obstacles that span several tubes, the tutorials, and
// decides when the level is won or lost. Its operations are spread over files by concern, in the order of the groups
// below; the rules that need no scene are in BoardRules.h.
//
// Its tubes ask and tell it what they must through ITubeHost, which it hands each tube as it makes it; the in-level
// screen and the game controller reach it through Pool.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level/LevelData.h"
#include "board/tube/ITubeHost.h"
#include "board/tube/TubeModel.h"
#include "core/Kavri.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/GameEnums.h"
#include "play/board/BoardRules.h"
#include "play/board/UndoData.h"

namespace Kavri {

class BackgroundIngame;
class Bottle;
class Carpet;
class ComboManager;
class Guide;
class IceFreeze;
class LockBox;
class Refiller;
class SkeletonAnimationWorldOT;
class SlotOrder;
enum class TypeNewItem;

enum class HelperKeyPhase { None, WaitForTarget, Animating };

/// Tubes that share one lock box, wood tray or carpet, in board order. Computed afresh from the tube list each time it
/// is asked for, so a tube that has left the board or lost the obstacle is not in it.
struct BottleGroup {
    int key = 0;
    std::vector<Ref<Bottle>> bottles;
};
using BottleGroups = std::function<std::vector<BottleGroup>()>;

class InGameGroup : public BaseGroup, private ITubeHost {
public:
    InGameGroup();
    ~InGameGroup() override;
    Layout Build();

    // ---- Life cycle and the start of a level: InGameGroup.cpp

    void LocateGroup() override;
    /// Starts the level of the player's current level number, or today's daily challenge.
    void SetNewLevel();
    /// Raises the player's level by one, and starts it.
    void NewLevel();
    /// Takes the previous level's board away.
    void ClearLevel();
    /// Chooses and reads the level file into Game::currentLevelData.
    void SetLevelData();

    // ---- Colours, spawning, layout and the intro: InGameGroupSpawn.cpp

    void MapColor();
    void GenerateBottles();
    Ref<Bottle> GenerateBottle(std::shared_ptr<BottleData> bottleData, Vec3 position, int id, int index = -1,
                               bool haveVfxAddTube = false);
    /// Scales and centres the board on its designed positions. The ad controller calls it when the banner changes.
    void SetLayoutBottles();
    void SetPosBanner();
    /// Lays the board and the shelf out again for a screen of another size, as a new level would be.
    void OnResized();
    /// Of the shelf of bags from the screen's middle, and of the gift-box meter's top from the screen's top, in canvas
    /// units.
    float SlotBarY() const;
    /// Where the features' meters hang on the level screen, from the top of the screen, in canvas units.
    float MeterY() const;
    /// Of the timer's top, and how far the timer and the day's number under it reach, from the screen's top in canvas
    /// units.
    float TimerY() const;
    float TimerReach() const;
    /// The room between the screen's furniture that the board may fill.
    BoardRules::BoardRoom FreeRoom(bool makesRoomForGiant) const;
    /// The height of the special gameplays' guide line under the board, and its gap to the screen's foot, in canvas
    /// units.
    static constexpr float kSpecialGuideBand = 140;
    static constexpr float kSpecialGuideFoot = 40;
    void SetBackGround();
    /// The tubes of a row with the smallest and the largest designed x.
    /// The recipe of a tube of that kind, which the game controller pools.
    static Template BottleTemplate(TubeModel model);
    static std::pair<Ref<Bottle>, Ref<Bottle>> GetEdgeBottlesInRow(const std::vector<Ref<Bottle>>& rowBottles);

    // ---- Taps, pours and undo: InGameGroupTaps.cpp

    void OnClickBottle(Ref<Bottle> bottle);
    void BottleDown(bool isHaveOtherTubeUp, bool isActiveFakeBottle);
    void SetLayerBackBottle(int layer);
    void UpdateLayerGiantBottle(bool isShuffle);
    void AddDataUnDoStack(Ref<Bottle> bPuor, Ref<Bottle> bAdd, int numClrCanAdd);
    /// After a shuffle that changed the tube's order.
    void AddShuffleUndoStack(Ref<Bottle> bottle, const std::vector<std::shared_ptr<ColorData>>& previousColors);
    /// The in-level screen takes the price first.
    void Undo();
    void ClearPoolUndo();
    /// Sends the move path as analytics: the settings popup calls it when the player quits or retries.
    void PushDataMove();
    bool isCanUndo() const { return !m_UndoStack.empty(); }

    // ---- Helpers: InGameGroupHelpers.cpp. The in-level screen takes the price; shuffle and wand only arm a mode here,
    // and are paid for when their tube is tapped.

    void ActiveShuffle();
    void OnCancelShuffle();
    void ActiveKey();
    void OnCancelKey();
    /// Unlocks a locked tube, or adds an empty one where a tube has left the board.
    void AddTube();
    /// Takes the ice or the cover off bottleClickedRemoveElement.
    void RemoveElement();
    /// Whether the level in play has an obstacle of that kind.
    bool CheckHaveElement(TypeNewItem typeItem) const;
    void ActiveAllFakeTube(bool isActive);
    void TestABValue();

    bool isCanAddTube() const;
    bool isHaveMiniTube() const;
    bool isHaveBigTubeRA() const;
    bool isUnlockMiniBottle() const;
    int NumBottle() const { return static_cast<int>(m_ListBottle.size()); }
    bool isUsingKey() const { return helperKeyPhase != HelperKeyPhase::None; }
    float minPosXBottle() const;
    bool IsHaveGiantBottle() const;

    // ---- The testers' tools: InGameGroupCheats.cpp

    /// Shows or hides every tube's id over it.
    void ActiveUIBottlesId(bool active);
    /// Takes every tube's ice and cover off at once.
    void Cheat_UnlockAllIceAndCover();
    /// Counts a bag filled for the combo, at the first tube.
    void testcombo();

    // ---- The end of a level and its timers: InGameGroupFinish.cpp

    bool IsLevelWin() const;
    /// At the end of every filled order bag.
    void CheckWin();
    /// After each completion in a daily challenge.
    void CheckWinDailyChallenge();
    /// When no tube's water is rising any more, in a level with long or giant tubes.
    void CheckWinGiantBottle();
    /// The one place where a level ends.
    void SetFinishPlay(bool isWin, bool haveDelayWin, LoseReason loseReason, WinType winType);
    /// A board on which nothing can be poured stays in play: the player may use a helper, or quit.
    void CheckLose() {}
    bool NoMoreMove() const;
    void CreateCountDownTimeLeftRoutine();
    void DeleteCountDownTimeLeftRoutine();
    Routine CountDownTimeLeftRoutine();
    void SetTimeLeft(int value) { timeLeft = value; }
    void UpdateTimer(int sec);
    void CountdownTimeUserInactive(float delta);
    void ResetUserInactiveTimer();
    void PauseUserInactiveTimer();
    void RefreshNeedToAddTubeSuggestion();

    bool isHaveTubeMoving() const;
    bool HaveBottleMoving() const { return isHaveTubeMoving(); }
    bool isHaveInProgressDone() const;
    bool isHaveBottleWarterUp() const;
    bool isHaveSlotInProgressDone() const;
    float deltaTimeMove() const { return m_deltaTimeMove; }
    float lastTimeMove() const { return m_lastTimeMove; }

    // ---- Order bags: InGameGroupOrders.cpp

    void InitializeSlotOrderSystem();
    void ClearAllSlots();
    void CreateInitialSlots();
    void CreateNewSlot(bool isLocked, int index);
    void UpdateSlotPositions(bool updatePosSlotLocked);
    /// Sends the completed tubes into bags of their colour. It runs after each completion.
    void CheckBottleCompleted();
    /// The open bag that would take this tube now, if it is complete and goes to a bag.
    Ref<SlotOrder> BagThatTakes(const Bottle& bottle) const;
    void AnimSlotDoneV2(Ref<SlotOrder> matchingSlot);
    void AnimTrailUnLockElement(Ref<SlotOrder> slotOrder);
    void RemoveSlot(Ref<SlotOrder> slot);
    bool HasRemainingOrders() const { return !remainingOrders.empty(); }
    bool isCanAddOrder() const;
    /// The colours that the extra-bag popup offers.
    std::vector<int> GetColorsIdCanUnlock() const;
    /// Opens the first locked bag: with a colour below 0, the next colour that is not open yet.
    void AddOrder(int idColor, bool isHaveAnim);
    void AddOrder(Ref<SlotOrder> slotCanUnlock, int idColor);
    void RemoveColorFromRemainOrders(int color);
    void AddOrderWithAnim(Ref<SlotOrder> slotCanUnlock, int idColor, Action onComplete);

    // ---- Obstacles over several tubes: InGameGroupObstacles.cpp

    void GroupAndSpawnIceFreeze();
    void GroupAndSpawnLockBox();
    void GroupAndSpawnCarpet();
    void SpawnRefiller();
    void SpawnIceFreezeAtGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup);
    void SpawnLockBoxAtGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup);
    void SpawnCarpetGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup, int index);
    void SpawnRefillerAtBottle(Ref<Bottle> bottle);
    static Vec3 CalculateGroupCenter(const std::vector<Ref<Bottle>>& bottleGroup);
    /// The key of that lock box has arrived.
    void RemoveLockBox(int klt);
    Ref<LockBox> GetLockBoxByKLT(int klt) const;
    void VFXOpenLockBox(int numBox, Ref<Node> lockBox);
    /// A tube under that wood tray has completed.
    void RemoveIceFreeze(int mci);
    /// Each tube that starts its completion rolls every carpet back by one tube.
    void CheckAndRemoveCarpet();
    void UpdateRefillerPosition(Ref<Bottle> bottle);
    void RemoveRefiller() {}
    void SetKeyAndLockBoxVisibility(bool val);
    void RefreshLockVisibility();
    bool hasObstacle() const;

    // ---- Tutorials: InGameGroupTutorial.cpp

    bool isInTutorial() const;
    void GuideText(int textCase);
    /// Only the tube at that place, counted from 1, takes taps.
    void BlockClickAllBottleIgnore(int indexBottleIgnore);
    void LockClickAllBottle(bool isLock);
    void MarkAndHandTutorial(bool isReset, std::optional<bool> bottleReset = std::nullopt, Ref<Bottle> bottle = {});
    void UpdateGuidePosition(Ref<Bottle> bottle);
    void ShowTutRemoveElement(Ref<Bottle> bottleElement);
    // The helper popup takes the pointer away once it opens on an ice or cover removal.
    void HideTutRemoveElementHand();
    void DelayClearGuideText(float duration, Action callback);
    void CancelTutorialTask();
    void ResetTutorialGiantVer4();
    int TutorialStepGiantVer4() const { return tutorialStepGiantVer4; }
    void TutorialStepGiantVer4(int step) { tutorialStepGiantVer4 = step; }

    // ---- State that the tubes, the in-level screen and the game controller read or set

    /// In board order; a tube's id is its index when the level starts. Tubes that went into a bag have left it.
    std::vector<Ref<Bottle>> m_ListBottle;
    Ref<Bottle> m_ClickedBottle;
    /// The parent of every tube, in world units. The intro and the layout move and scale it.
    Ref<Node> m_BottleParent;
    Ref<Node> m_TutorialParent;
    Ref<ComboManager> comboManager;
    /// The level's title, which the daily challenge's timer, the combo panel and the giant tutorials' texts replace.
    Ref<Node> levelHolder;
    Ref<Node> groupTimer;
    Ref<Node> boxHolder;
    /// The in-level screen's cancel buttons, children of its two helper hints, named "CancelShuffle" and "CancelKey";
    /// found and bound on the first frame.
    Ref<Button> btnCancelShuffle;
    Ref<Button> btnCancelKey;
    Curve waterUpCurve;

    int maxTubeInLevel = 0;
    int moveCount = 0;
    int timeLeft = 0;
    int propIndex = 0;
    int countTutorial = 0;
    int lastNumClr = 0;
    float curTimeLeftToWaterUp = 0;
    bool isHaveBottleMoving = false;
    bool isIntroGame = false;
    bool isReadyToPlay = false;
    bool isFinishGame = false;
    bool isGameOver = false;
    /// The next level starts without the start delay.
    bool isTryAgain = false;
    bool isShuffle = false;
    bool isPlayingAddOrder = false;
    bool isFreeRemoveElement = false;
    /// The lesson of the free removal is under way: only its tube takes a tap, and no helper, until its offer opens.
    bool isInTutRemoveElement = false;
    bool isHaveAnimBreakIce = false;
    HelperKeyPhase helperKeyPhase = HelperKeyPhase::None;
    /// How the shuffle or wand now armed was paid for: "in_pool", "gold" or "sra".
    std::string usageTypeHelper;
    Ref<Bottle> bottleClickedUnlock;
    Ref<Bottle> bottleClickedRemoveElement;
    std::deque<Vec3> clearedTubePositions;

    std::vector<int> lstOrderCI;
    std::vector<Ref<SlotOrder>> activeSlots;
    std::deque<int> remainingOrders;
    int maxSlotOrder = 4;
    int unlockedSlots = 2;

    /// The level file in play, without ".txt".
    std::string levelAssetValue;
    int verLoopExtendedLevelSet = 0;
    float normalScale = 1;
    Vec3 centerGameplayPos{0};

    static constexpr const char* ADD_ORDER_ANIM = "ADD_ORDER_ANIM";
    static constexpr float ADD_TUBE_SUGGESTION_USER_INACTIVE_REQUIREMENT = 6;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;
    void OnLateUpdate(float delta) override;

    // InGameGroup.cpp
    void OnNewGame();
    void OnClickBackground();
    void ShowRatingOrHardLevel();
    /// The guide line of a daily challenge's special gameplay while its tutorial is unfinished; empty otherwise.
    std::string SpecialGameplayGuideText() const;
    void ShowSpecialGameplayGuide();
    void ShowLevelLabels(int level);
    void ResetAddTubeSuggestion();
    void DestroyBottle(Ref<Bottle> bottle, bool slideAway);

    // InGameGroupSpawn.cpp
    Routine PlayIntro();
    void OnBoardLanded();
    void SpawnGroupedObstacles();
    void ShowGuideCase();

    // InGameGroupTaps.cpp
    bool TryRemoveElementOffer(Ref<Bottle> bottle);
    void ApplyShuffle(Ref<Bottle> bottle);
    void ApplyKey(Ref<Bottle> bottle);
    void LiftBottle(Ref<Bottle> bottle);
    /// False when the tap ended the handling early.
    bool TapWithBottleLifted(Ref<Bottle> bottle);
    void Pour(Ref<Bottle> from, Ref<Bottle> to, int colour);
    void AdvanceGiantTutorialStep();

    // What its tubes ask of it, and what it does when they tell it what has happened.
    bool CanAddTube() const override;
    bool IsIceStaged() const override;
    const Curve& RiseCurve() const override;
    float RiseArrival() const override;
    Ref<LockBox> LockBoxOf(int keyNumber) const override;
    void OnRiseEnded(Bottle& tube) override;
    void OnCompleting(Bottle& tube) override;
    void OnTrayOpened(Bottle& tube, int tray) override;
    void OnCompleted(Bottle& tube) override;
    void OnStarEarned(Bottle& tube) override;
    void OnKeyTurned(int keyNumber) override;
    void OnKeysLanded(Bottle& tube) override;
    void OnShuffled(Bottle& tube, const std::vector<std::shared_ptr<ColorData>>& before) override;

    // InGameGroupOrders.cpp
    void SendToBag(Ref<Bottle> bottle, Ref<SlotOrder> slot);
    Routine BagSequence(Ref<Bottle> bottle, Ref<SlotOrder> slot, int slotIndex);
    void ShowOrderBagTutorialStep(Ref<SlotOrder> slot);
    void ShowAddTubeHintIfStuck();
    Node& MakeSlot(Node& parent);

    // InGameGroupObstacles.cpp
    std::vector<BottleGroup> GroupBy(bool (*takes)(const Bottle&), int (*key)(const Bottle&)) const;

    // InGameGroupTutorial.cpp
    Routine TutorialGiantV3Task();
    Routine TutorialGiantVer4Task();
    Routine ClearGuideTextLater(float realSeconds);
    std::string GuideLabel() const;
    void SetGuideLabel(const std::string& text);

    // InGameGroupScreen.cpp: the calls into the in-level screen, which may be absent.
    void RefreshHelperButtons();
    /// Introduces each kind of obstacle in this level that the player has not met before.
    void ShowNewObstaclePages();
    void ShowLevelOnScreen();
    void ShowShuffleHint(bool show);
    void ShowKeyHint(bool show);
    void SwitchAddTubeHand(bool show);
    void SetGuidePosition(float y);
    void SetGuideFontSize(float size);
    void ResetGuideToOrigin();
    void SetHelperButtonsInteractable(bool interactable);
    void ShowHardLevelBanner(float delay);
    void PlaceMeters(float y);
    /// From the screen's middle, in canvas units.
    void PlaceStarCounter(float top);
    /// A banner advertisement is on, and the player has not paid to remove ads.
    bool IsBannerShown() const;
    void OpenRemoveElementOffer(bool isFrozen);
    void OpenAddTubeOffer();
    /// A locked bag on the shelf was tapped.
    void OfferExtraBag();
    /// A star flies from a completed tube's place to the star counter, which then counts it.
    void FlyStarToCounter(Vec3 from);
    bool IsBlockingPopupShown() const;

    // Nodes, made by Build.
    Ref<Node> m_BtnBG;
    Ref<BackgroundIngame> m_BgIngame;
    Ref<Node> slotOrder;
    Ref<Node> slotOrderParent;
    Ref<Node> darkBGSlotOrder;
    Ref<Text> txtTimer;
    Ref<Text> txtLevelName;
    Ref<Text> txtLevelCombo;
    Ref<Node> borderHard;
    Ref<Node> borderSuperHard;
    Ref<Node> borderHardCombo;
    Ref<Node> borderSuperHardCombo;
    Ref<Node> handTutRemoveElement;
    Ref<Node> objKeyAnim;
    Ref<SkeletonAnimationWorldOT> keyAnim;
    Ref<Node> giftBoxButton;

    Vec2 m_BottlParentRectAnchor{0};
    Vec3 m_BottleParentRemembered{0};
    /// The screen changed size while the board flew in: it is laid out again once it has landed and settled.
    bool m_IsLayoutDue = false;
    std::vector<Ref<Guide>> m_ListGuide;
    std::vector<UndoData> m_UndoStack;
    std::vector<Ref<Refiller>> lstRefiller;
    std::vector<Ref<Node>> activeTrailVFXs;
    std::vector<Ref<Bottle>> highlights;
    BottleGroups groupedLockBoxBottles;
    BottleGroups groupedIceFreezeBottles;
    BottleGroups groupedCarpetBottles;
    std::vector<int> m_ListColorDataId;
    Motion keyScaleAnimTwn;
    RoutineHandle countDownTimeRoutine;

    std::string curDataMoveBottles;
    int pathIndex = 0;
    int m_Seed = 0;
    float m_timeWaterUp = 0;
    float m_deltaTimeMove = 0;
    float m_lastTimeMove = 0;
    float timeDelayTutSlotOrder = 1.3f;
    bool foundFirstNormalTube = false;
    bool ignoreIceLevelV18 = false;
    bool ignoreIceLevelV14 = false;
    bool ignoreIceLevelV16 = false;
    bool ignoreIceLevelV17 = false;
    bool ignoreIceLoopV8 = false;

    bool isShowingAddTubeSuggestion = false;
    float userInactiveTimer = 0;
    bool userStartedPlaying = false;
    bool needToShowAddTubeSuggestion = false;
    bool isPausingUserInactiveTimer = false;
    Motion twnDelayResetPauseUserInactiveTimer;

    int tutorialStepGiantVer4 = 0;
    bool isTutorialGiantV4 = false;
    bool isFullGiant = false;
    Ref<Guide> giantVer4Guide;
    /// Cancels the running giant tutorial. A new one is made for each task.
    std::shared_ptr<bool> cts;
    /// The guide line when the in-level screen is absent.
    std::string m_GuideText;
    Motion m_ClearGuideTween;
    /// The win or loss that is still to be told.
    Motion m_PendingResult;
};

}  // namespace Kavri
