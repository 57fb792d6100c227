// The controller's life cycle, the start of a level and the clearing of the board.
#include "play/board/InGameGroup.h"

#include "core/framework/EventList.h"
#include "platform/Memory.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

#include "board/combo/ComboManager.h"
#include "board/obstacle/Carpet.h"
#include "board/obstacle/IceFreeze.h"
#include "board/obstacle/LockBox.h"
#include "board/order/SlotOrder.h"
#include "board/tube/Bottle.h"
#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/motion/TemplateHelper.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/state/Guide.h"
#include "play/board/BackgroundIngame.h"
#include "play/board/BoardRules.h"
#include "play/daily/DailyChallengeRecord.h"
#include "play/flow/LevelChoice.h"
#include "play/screens/ScreenInGame.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopupRating.h"
#include "ui/screen/ScreenBehaviour.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

/// The tubes' parent sits this far up the canvas when nothing asks for room above the board.
constexpr Vec2 kBoardAnchor{0, 400};
/// Tubes of the finished tutorial level leave to the left before the next level comes in.
constexpr float kSlideAwayDistance = 4;
constexpr float kSlideAwaySeconds = 0.5f;
/// The board's shelf and timer lie under the level's screens whatever orders their parts take within them, so that the
/// win screen and a hard level's shade cover a bag that is still leaving.
constexpr int kBoardUiOrder = -20;
/// The bag lesson's shade lies over the level's screens, its title too, and under the combo's words.
constexpr int kBagLessonOrder = 1;
constexpr float kIntroDelay = 0.2f;
// Used with kIntroDelay for the hard level's banner, which waits 1/3 + 0.2, about 0.53 seconds.
constexpr float kIntroStep = 1.0f / 3;
// Timer heights are canvas offsets from the top edge of the safe area, so a more negative number
// hangs lower. TimerY picks one of the three by game mode and daily challenge version.
constexpr float kTimerYNormal = -255;
constexpr float kTimerYDaily = -400;
constexpr float kTimerYDailyV2 = -195.4f;
constexpr float kTimerHeight = 160;
/// The day under the daily timer, from the timer's middle, and its letters' size.
constexpr float kDayBelowTimer = 90;
// Serves both as the font size of the day's caption and as the height that TimerReach allows for
// that line.
constexpr float kDaySize = 48;

}  // namespace

InGameGroup::InGameGroup() {
    // Quick at first, settling at the top.
    waterUpCurve.keys = {{.time = 0, .value = 0, .outSlope = 1.8f}, {.time = 1, .value = 1, .inSlope = 0.4f}};
}
InGameGroup::~InGameGroup() = default;

// The Bind calls fill the node members that the other methods work on. The combo panel's
// borderHardCombo, borderSuperHardCombo and txtLevelCombo are not among them: they hang in
// ComboManager's own tree, so OnStart spawns them there.
Layout InGameGroup::Build() {
    using namespace kit;
    // clang-format off
    return Group(
        Make<BackgroundIngame>().Bind(m_BgIngame),
        Canvas(Layer::Background, 1).Named("BoardBackground").Children(
            TapAnywhere().Named("Background").Bind(m_BtnBG)),
        Layout("Bottles").Bind(m_BottleParent),
        Layout("Tutorial").Order(Layer::WorldEffects, 5).Bind(m_TutorialParent),
        Layout("Effects").Order(Layer::WorldEffects, 10).Children(
            Layout("HandRemoveElement").Inactive().Bind(handTutRemoveElement).Children(
                WorldPicture("guide/hand").Pivot({0.4f, 0.95f}).Rotate(24)),
            Layout("MagicWand").Inactive().Bind(objKeyAnim).Children(
                WorldFigure("magic_wand").With<SkeletonAnimationWorldOT>().Bind(keyAnim))),
        Make<ComboManager>().Bind(comboManager),
        Canvas(Layer::Ui, kBoardUiOrder).Named("BoardUi").Children(
            Picture("backgrounds/frame_hard").Stretch().Inactive().Bind(borderHard),
            Picture("backgrounds/frame_super_hard").Stretch().Inactive().Bind(borderSuperHard),
            SafeArea().Children(
                Layout("Orders").Stretch().Bind(boxHolder).Children(
                    Layout("SlotOrder").Size(1000, 320).Bind(slotOrder).Children(
                        Panel(Surface::Violet, {940, 40}).Named("Shelf").At(0, -SlotOrder::kFoot - 10),
                        Layout("Slots").Bind(slotOrderParent))),
                Layout("LevelHolder").Dock(anchor::kTop).Size(600, 160).Bind(levelHolder),
                Layout("GroupTimer").Dock(anchor::kTop).At(0, kTimerYNormal).Size(400, kTimerHeight).Inactive()
                    .Bind(groupTimer).Children(
                        Countdown("00:00", 300).Named("Timer").Bind(txtTimer),
                        Caption("", kDaySize).Named("Day").At(0, -kDayBelowTimer).Bind(txtLevelName)))),
        Canvas(Layer::Ui, kBagLessonOrder).Named("BagLesson").Children(
            Fill(kDim).Named("DarkSlotOrder").Inactive().Bind(darkBGSlotOrder)));
    // clang-format on
}

void InGameGroup::LocateGroup() {
    Pool::Set(this);
}

void InGameGroup::OnCreate() {
    OnEvent(this, EventList::GamePlay::NEW_GAME, [this] { OnNewGame(); });
    TheWorld().resized.Subscribe(this, [this] { OnResized(); });
    m_BottlParentRectAnchor = kBoardAnchor;
}

// The cancel buttons belong to the tree of UIInGamePlay, not to the one made by Build, so they are
// looked up by node name. Renaming "CancelShuffle" or "CancelKey" there would leave the matching
// member empty.
void InGameGroup::OnStart() {
    // The in-level screen builds the cancel buttons inside its helper hints, so that they go with them.
    if (const auto screenGroup = Pool::Find<UIInGamePlay>()) {
        const Node& screens = screenGroup->GetNode();
        if (const auto cancel = screens.Find("CancelShuffle"))
            btnCancelShuffle = cancel->GetInChildren<Button>(Search::IncludeInactive);
        if (const auto cancel = screens.Find("CancelKey"))
            btnCancelKey = cancel->GetInChildren<Button>(Search::IncludeInactive);
    }
    OnTap(btnCancelShuffle, this, [this] { OnCancelShuffle(); });
    OnTap(btnCancelKey, this, [this] { OnCancelKey(); });
    if (m_BtnBG) {
        m_BtnBG->GetOrAdd<Button>().onClick.Subscribe(this, [this] { OnClickBackground(); });
    }
    SetActive(btnCancelShuffle, false);
    SetActive(btnCancelKey, false);
    // The combo panel carries the level's name in its place while it shows.
    if (comboManager && comboManager->levelPlace) {
        using namespace kit;
        // Both difficulty tags start hidden and take the same place under the level's name.
        // ShowLevelLabels later turns on at most one of them, so they do not overlap.
        Group(Tag("Hard", Hue::Red, {200, 60}).At(0, -70).Inactive().Bind(borderHardCombo),
              Tag("Super Hard", Hue::Red, {280, 60}).At(0, -70).Inactive().Bind(borderSuperHardCombo),
              Label("", Outlined(60)).Bind(txtLevelCombo))
            .Stretch()
            .Spawn(comboManager->levelPlace);
    }
}

void InGameGroup::OnDestroy() {
    for (const Ref<Node>& vfx : activeTrailVFXs) {
        // An entry can be empty by now, since the list does not keep pace with trails that have
        // already gone. For the others the tweens are stopped before the node is destroyed, so
        // that none goes on moving it.
        if (!vfx) continue;
        TweenControl::KillAllTweenTrans(vfx);
        vfx->Destroy();
    }
    activeTrailVFXs.clear();
}

void InGameGroup::OnUpdate(float delta) {
    if (Game().isHaveAddTubeSuggestion) CountdownTimeUserInactive(delta);
}

void InGameGroup::OnLateUpdate(float delta) {
    // The count runs down only while a tube is moving, and is not clamped: with 0.01 left and a
    // frame of 0.016 it stops at -0.006. Code that reads it has to test for zero or less, not for
    // equality with zero.
    if (isHaveBottleMoving && curTimeLeftToWaterUp > 0) curTimeLeftToWaterUp -= delta;
}

void InGameGroup::OnNewGame() {
    // A result of the last level that is still waiting would otherwise be told during the start
    // delay below, before ClearLevel gets to drop it.
    m_PendingResult.Kill();
    // Level after level in one scene, what the allocator keeps of the last board and its screens would only grow; it
    // goes back to the system now, while the board stands empty (about a millisecond).
    platform::ReleaseFreedMemory();
    // Both flags are read here but cleared only inside the delayed call, so they keep their values
    // until the level really starts. GamePlay() is asked again there, because it may be absent by
    // then.
    const float delay = BoardRules::StartDelay(isTryAgain, GamePlay() && GamePlay()->isFirstTime);
    TweenControl::DelayCall(this, delay, [this] {
        if (auto gamePlay = GamePlay()) gamePlay->isFirstTime = false;
        isTryAgain = false;
        SetNewLevel();
    });
}

void InGameGroup::OnClickBackground() {
    // This step of the giant tutorial counts a tap beside the tubes whether or not a tube is
    // lifted, so it stands before the check for one.
    if (Game().verGiantTube == 4 && isTutorialGiantV4 && isFullGiant) tutorialStepGiantVer4 = 2;
    // Puts the lifted tube back down. During a tutorial the tap is ignored until countTutorial has
    // passed 1, so that the player cannot undo the lift the lesson has asked for.
    if ((!isInTutorial() || countTutorial > 1) && m_ClickedBottle) {
        PlayerData().Vibrate(HapticType::MediumImpact);
        BottleDown(false, true);
    }
}

void InGameGroup::NewLevel() {
    PlayerData().AddLevel();
    SetNewLevel();
}

// The order matters: state is reset and helper modes are cancelled while the old board still
// stands, then ClearLevel takes it away, SetLevelData reads the new one, and the tubes and bags
// are built from it. Delays and routines for the new level must start after ClearLevel, which
// stops whatever this object has running.
void InGameGroup::SetNewLevel() {
    Kavri::Game& game = Game();
    const bool isNormal = game.gameMode == GameMode::Normal;
    SetActive(boxHolder, isNormal);
    game.numWaterToMaxForGiantBottle = 0;
    isReadyToPlay = false;
    maxTubeInLevel = 0;
    isFinishGame = false;
    moveCount = 0;
    pathIndex = 0;
    if (comboManager) comboManager->ResetCombo();
    usageTypeHelper.clear();
    curDataMoveBottles.clear();
    // Counts every start, so a retry of the same level adds one too, and so does a start that then
    // finds no level data.
    ++PlayerData().timesPlay;
    isHaveAnimBreakIce = game.isHaveAnimBreakIce;
    // A helper mode or a flying bag of the previous attempt must not reach into this one.
    if (isShuffle) OnCancelShuffle();
    if (helperKeyPhase != HelperKeyPhase::None) OnCancelKey();
    // isUsingKey() depends on this phase, so it is forced to None whatever OnCancelKey leaves
    // behind.
    helperKeyPhase = HelperKeyPhase::None;
    isPlayingAddOrder = false;
    isHaveBottleMoving = false;
    curTimeLeftToWaterUp = 0;

    ClearLevel();
    SetLevelData();
    // By now the old board is gone and isReadyToPlay is false. Returning here leaves the board
    // empty and the intro unstarted.
    if (!Game().currentLevelData) {
        LogError("No level has been read, so there is no board to build");
        return;
    }
    MapColor();
    GenerateBottles();
    InitializeSlotOrderSystem();
    SetPosBanner();
    SetBackGround();

    const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
    if (groupTimer) groupTimer->SetAnchoredPosition({0, TimerY()});
    ShowLevelOnScreen();

    bottleClickedUnlock = {};
    // Kept before PlayIntro moves the parent, so that the laid out position is still known
    // afterwards.
    if (m_BottleParent) m_BottleParentRemembered = m_BottleParent->LocalPosition();
    // The tubes are already built, so they are hidden until the intro; otherwise they would stand
    // in their final places during kIntroDelay.
    SetActive(m_BottleParent, false);
    SetActive(m_TutorialParent, false);
    SetActive(handTutRemoveElement, false);
    isIntroGame = true;
    isFreeRemoveElement = false;
    isInTutRemoveElement = false;
    TweenControl::DelayCall(this, kIntroDelay, [this] { StartRoutine(PlayIntro()); });

    RefreshHelperButtons();
    ShowNewObstaclePages();
    ShowRatingOrHardLevel();

    if (isDaily) {
        // Shows the starting time that SetLevelData has just stored. The countdown itself is not
        // started here.
        UpdateTimer(timeLeft);
        if (txtLevelName) {
            txtLevelName->SetText(fmt::format("Day {}", GamePlay() ? GamePlay()->currentLevelDailyChallenge : 0));
        }
        // The same object starts level after level, so its earlier handlers are dropped before new
        // ones are added. Without this, a third daily start could leave three handlers answering
        // one win.
        OffEvent(this, EventList::GamePlay::LEVEL_WIN);
        OffEvent(this, EventList::GamePlay::LEVEL_LOSE);
        OnEvent(this, EventList::GamePlay::LEVEL_WIN, [this] { DeleteCountDownTimeLeftRoutine(); });
        OnEvent(this, EventList::GamePlay::LEVEL_LOSE, [this] { DeleteCountDownTimeLeftRoutine(); });
    }
    ResetAddTubeSuggestion();
    ShowSpecialGameplayGuide();

    if (Game().verGiantTube == 4) {
        tutorialStepGiantVer4 = 0;
        isTutorialGiantV4 = false;
        giantVer4Guide = {};
        // The earlier task is cancelled before the next one starts, because both go through the
        // shared cts. Cancelling afterwards could end the new task instead.
        CancelTutorialTask();
        StartRoutine(TutorialGiantVer4Task());
    }
    StartRoutine(TutorialGiantV3Task());
}

// The rating popup and the hard level's banner take turns: when the popup is due, the banner waits
// for its callback, and the delay counts from there. Daily challenges skip the rating.
void InGameGroup::ShowRatingOrHardLevel() {
    constexpr float kHardLevelDelay = kIntroStep + kIntroDelay;
    PlayerSecret& player = PlayerData();
    const auto rating = Screen<PopupRating>();
    if (rating && player.IsShowPopupRating() && Game().gameMode != GameMode::DailyChallenge) {
        player.wasShownRate = true;
        rating->AddCallBack([this] { ShowHardLevelBanner(kHardLevelDelay); }).Show();
        return;
    }
    ShowHardLevelBanner(kHardLevelDelay);
}

std::string InGameGroup::SpecialGameplayGuideText() const {
    const Kavri::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    // An empty text tells the caller to leave the guide line alone. The lines exist from
    // verDailyChallenge 4 on, so 3 still gives an empty text. Each special gameplay has its own
    // finished flag, and finishing one does not silence the others.
    if (game.gameMode != GameMode::DailyChallenge || game.verDailyChallenge <= 3) return {};
    std::string text;
    switch (game.specialGameplay) {
        case SpecialGameplay::Blind:
            if (!player.Part<DailyChallengeRecord>().finishedBlindTutorial)
                text = "Fill tubes with one color to complete level.";
            break;
        case SpecialGameplay::Tap:
            if (!player.Part<DailyChallengeRecord>().finishedTapTutorial)
                text = "Tap a tube to pour water from its bottom tap into another tube.";
            break;
        case SpecialGameplay::MultiGiant:
            if (!player.Part<DailyChallengeRecord>().finishedMultiGiantTutorial)
                text = "Fill the Giant Tube and all other tubes to win!";
            break;
        case SpecialGameplay::None: break;
    }
    return text;
}

void InGameGroup::ShowSpecialGameplayGuide() {
    const std::string text = SpecialGameplayGuideText();
    if (text.empty()) return;
    // Set before the screen is looked up, since the guide line is kept in m_GuideText when there
    // is no in-level screen. Only the placing below needs the screen.
    SetGuideLabel(text);
    // Under the board, which keeps clear of it (`FreeRoom`), and on the banner where one shows.
    const Ref<ScreenInGame> screen = Screen<ScreenInGame>();
    if (!screen) return;
    const float half = TheWorld().GetViewport().CanvasSize().y / 2;
    // The y is measured from the screen's middle to the middle of the guide band. On a canvas 1920
    // high with a banner of 100 it is -960 + 100 + 70 + 40 = -750, so the band's lower edge lies
    // at -820, 40 above the banner.
    screen->SetTextGuidePos(screen->originTxtGuidePos.x,
                            -half + screen->BannerRoom() + kSpecialGuideBand / 2 + kSpecialGuideFoot);
}

void InGameGroup::ResetAddTubeSuggestion() {
    isShowingAddTubeSuggestion = false;
    userInactiveTimer = 0;
    userStartedPlaying = false;
    isPausingUserInactiveTimer = false;
    // A delayed call left from the previous level is dropped, so that it cannot change the pause
    // flag that has just been reset.
    twnDelayResetPauseUserInactiveTimer.Kill();
    RefreshNeedToAddTubeSuggestion();
    SwitchAddTubeHand(false);
}

// Movement, routines and pending results are stopped first, because their callbacks could
// otherwise reach tubes that are destroyed further down. The undo stack goes as well, since its
// steps refer to those tubes.
void InGameGroup::ClearLevel() {
    TweenControl::KillAllTweenTrans(this);
    // The last level's bag flights and tutorial steps end with it.
    StopAllRoutines();
    m_PendingResult.Kill();
    KillTweensById(ADD_ORDER_ANIM);
    m_ClickedBottle = {};
    DeleteCountDownTimeLeftRoutine();
    m_UndoStack.clear();

    if (m_BottleParent) {
        // Finds tubes that have left m_ListBottle but still hang under the parent, such as one on
        // its way to a bag. This has to run before the list is cleared: with an empty list each
        // tube here would count as a leftover and be destroyed at once, and none would slide away.
        for (const Ref<Bottle>& leftover : m_BottleParent->GetAllInChildren<Bottle>(Search::IncludeInactive)) {
            if (std::ranges::find(m_ListBottle, leftover) != m_ListBottle.end()) continue;
            TweenControl::KillAllTweenTrans(leftover);
            leftover->GetNode().Destroy();
        }
    }
    // Compares the player's current level, which NewLevel has already raised. If
    // levelAutoNextLevel were 3, the old board would slide away at the start of levels 1 and 2 and
    // vanish at once from level 3 on.
    const bool slideAway = PlayerData().level < Config().levelAutoNextLevel;
    for (const Ref<Bottle>& bottle : m_ListBottle) DestroyBottle(bottle, slideAway);
    m_ListBottle.clear();
    for (const Ref<Guide>& guide : m_ListGuide) {
        if (guide) guide->GetNode().Destroy();
    }
    m_ListGuide.clear();
    clearedTubePositions.clear();
    // No list of these obstacle views is kept, so they are searched for by type under the parent,
    // hidden ones included.
    if (m_BottleParent) {
        for (const auto& view : m_BottleParent->GetAllInChildren<LockBox>(Search::IncludeInactive))
            view->GetNode().Destroy();
        for (const auto& view : m_BottleParent->GetAllInChildren<IceFreeze>(Search::IncludeInactive))
            view->GetNode().Destroy();
        for (const auto& view : m_BottleParent->GetAllInChildren<Carpet>(Search::IncludeInactive))
            view->GetNode().Destroy();
    }
}

// Removes a tube at once, or after a slide to the left. In the second case the tube outlives
// m_ListBottle and is held only by its tween, which destroys it at the end.
void InGameGroup::DestroyBottle(Ref<Bottle> bottle, bool slideAway) {
    if (!bottle) return;
    if (!slideAway) {
        TweenControl::KillAllTweenTrans(bottle);
        TemplateHelper::Destroy(bottle);
        return;
    }
    Node& node = bottle->GetNode();
    // SetNewLevel hides m_BottleParent soon after this, which would hide a sliding tube too, so
    // the tube moves to the controller's own node. KeepWorld stops it from jumping when the parent
    // changes.
    node.SetParent(GetNode(), Placement::KeepWorld);
    // The slide goes by world position: a tube at x 1.5 ends at -2.5.
    const Vec3 away = node.Position() - Vec3(kSlideAwayDistance, 0, 0);
    TweenControl::Move(node, away, kSlideAwaySeconds, [bottle] {
        // The tube may have been destroyed by other code during the half second of the slide.
        if (!bottle) return;
        TweenControl::KillAllTweenTrans(bottle);
        TemplateHelper::Destroy(bottle);
    });
}

// Reads the level for the current mode, then lets a test level replace it, and last sets the
// frames and labels to match. When no level data results, it returns before touching the orders
// and labels, and SetNewLevel reports the failure.
void InGameGroup::SetLevelData() {
    isPlayingAddOrder = false;
    Kavri::Game& game = Game();
    PlayerSecret& player = PlayerData();
    const bool isDaily = game.gameMode == GameMode::DailyChallenge;
    if (isDaily) {
        timeLeft = SetLevelDataDailyChallenge(game, player);
        levelAssetValue = game.levelDailyChallengeName;
    } else {
        LevelChoice choice;
        const bool isRead = SetLevelDataNormal(game, player, Config(), choice);
        // The version and the ice flags are taken over even when the read has failed; only
        // levelAssetValue below depends on success and otherwise keeps its previous name.
        verLoopExtendedLevelSet = choice.verLoopExtendedLevelSet;
        ignoreIceLevelV18 = choice.ice.ignoreIceLevelV18;
        ignoreIceLevelV14 = choice.ice.ignoreIceLevelV14;
        ignoreIceLevelV16 = choice.ice.ignoreIceLevelV16;
        ignoreIceLevelV17 = choice.ice.ignoreIceLevelV17;
        ignoreIceLoopV8 = choice.ice.ignoreIceLoopV8;
        // Turns "abc.txt" into "abc". For a name without ".txt", rfind returns npos and substr
        // then keeps the whole name.
        if (isRead) levelAssetValue = choice.file.substr(0, choice.file.rfind(".txt"));
    }
    // A level set by the developer tools is played afresh each time, since a board writes into its records.
    if (const auto& test = game.currentTestLevelData; test && !test->B.empty()) {
        game.currentLevelData = std::make_shared<LevelData>(base::DeepCopy(*test));
        // The override comes after the usual choice, so timeLeft, verLoopExtendedLevelSet and the
        // ice flags still come from that choice and not from the test level.
        levelAssetValue = test->LId;
    }
    if (!game.currentLevelData) return;
    lstOrderCI = game.currentLevelData->lstOrderCI;
    if (isDaily) {
        // ShowLevelLabels is not called for a daily challenge, so the frames and tags that a hard
        // normal level may have left on are turned off here.
        for (const Ref<Node>& frame : {borderHard, borderSuperHard, borderHardCombo, borderSuperHardCombo}) {
            SetActive(frame, false);
        }
        if (comboManager) SetActive(comboManager->comboGroup, false);
    } else {
        ShowLevelLabels(player.level);
    }
}

float InGameGroup::TimerY() const {
    if (Game().gameMode != GameMode::DailyChallenge) return kTimerYNormal;
    // Versions 0 and 1 hang the timer at -400, and version 2 and later at -195.4.
    return Game().verDailyChallenge < 2 ? kTimerYDaily : kTimerYDailyV2;
}

float InGameGroup::TimerReach() const {
    // TimerY is negative below the top edge, so its sign is turned to get a distance. For a daily
    // challenge of version 2 the sum is 195.4 + 80 + 90 + 48 = 413.4.
    return -TimerY() + kTimerHeight / 2 + kDayBelowTimer + kDaySize;
}

void InGameGroup::ShowLevelLabels(int level) {
    const std::string label = fmt::format("Level {}", level);
    // The difficulty comes from the game's state, not from the level passed in, which only fills
    // the text. Each frame and tag is set on or off at every call, so nothing carries over from
    // the level before.
    const LevelDifficulty difficulty = Game().LevelDifficulty();
    if (txtLevelCombo) txtLevelCombo->SetText(label);
    SetActive(borderSuperHard, difficulty == LevelDifficulty::SuperHard);
    SetActive(borderHard, difficulty == LevelDifficulty::Hard);
    SetActive(borderSuperHardCombo, difficulty == LevelDifficulty::SuperHard);
    SetActive(borderHardCombo, difficulty == LevelDifficulty::Hard);
    if (comboManager) SetActive(comboManager->comboGroup, Game().isHaveCombo && Game().verCombo < 2);
}

}  // namespace Kavri
