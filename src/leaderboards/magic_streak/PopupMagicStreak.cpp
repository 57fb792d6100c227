/*
 * Shows the magic streak to the player: the popup with its board, the multiplier bar, the time
 * label, the block at a lost level and the home icon. All of them read the streak from the
 * player's record when loaded, and the popup also asks the controller for the ranked rows. The
 * record's step is the one that the next win is paid by, while the bar works with that step less
 * one, so that it shows what the last win paid. LoadView fills the popup for a running or a
 * finished streak; its Init stores the player's place in the row, and OnContinue later pays gold
 * by that place before it begins a new streak.
 */
#include "leaderboards/magic_streak/PopupMagicStreak.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "home/main/ScreenMain.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/magic_streak/FakeMagicStreakController.h"
#include "leaderboards/magic_streak/MagicStreakRules.h"
#include "play/screens/Tutorial.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

using FakeLeaderboard::BoardRow;
using FakeLeaderboard::FakeLeaderboardRankType;

constexpr Color kMyText = Color::Hex(0x054400);
constexpr Color kOtherText = Color::Hex(0x813F00);
// Indexed by place - 1, so the order has to stay first, second, third.
constexpr std::string_view kCups[] = {"leaderboards/cup_gold", "leaderboards/cup_silver", "leaderboards/cup_bronze"};
// Shared by the bar's move and its flourish, so that both start together.
constexpr float kBarDelay = 1;
/// The bar's flourish as it starts to move: a punch of its flame.
constexpr float kBarAnimTimeScale = 1.1f;
constexpr float kBarAnimSeconds = 0.6f;
constexpr float kBarAnimPunch = 0.25f;
constexpr float kBlockPopSeconds = 0.35f;
constexpr float kBarSecondsPerStep = 0.2f;
/// Steps from -1 to the top one.
constexpr float kBarSpan = MagicStreak::kTopStep;

SimulatedBoardRecord& Streak() {
    return PlayerPart<SimulatedBoardRecord>();
}

Ref<FakeMagicStreakController> Board() {
    return Controllers::Get<FakeMagicStreakController>();
}

// Changes a copy of the whole style and sets it back, so size and the other settings stay as they
// were.
void Colour(const Ref<Text>& text, Color color) {
    TextStyle style = text->Style();
    style.color = color;
    text->SetStyle(style);
}

}  // namespace

// ---- The time label

void TimeMagicStreak::LoadTimeRemaining() {
    const SimulatedBoardRecord& streak = Streak();
    // An end time of 0 means that no streak has begun; the label then reads the same as for one
    // that is over.
    if (streak.tickTimeEndMagicStreak != 0 && !streak.isFinishStreak()) {
        CountDownTo(DateTime{streak.tickTimeEndMagicStreak});
    } else {
        EventEndTime();
    }
}

void TimeMagicStreak::EventEndTime() {
    // The clock alone ends the streak; the label only says so.
    if (txtTime) txtTime->SetText("Finished");
    // Cleared here too for a streak that was over before the label loaded, when no countdown was
    // started.
    isRunCooldown = false;
}

// ---- The multiplier bar

double CoefficientsBar::GetValue(int coefficients) {
    return MagicStreak::TrophiesOfStep(coefficients);
}

// `value` is a step less one, from -1 for an empty bar to 4 for a full one: 2 fills (2 + 1) / 5 =
// 0.6. It is remembered as the point from which the next animated move starts.
void CoefficientsBar::Show(float value) {
    m_Value = value;
    if (barCoefficients) barCoefficients->fillAmount = std::clamp((value + 1) / kBarSpan, 0.0f, 1.0f);
}

CoefficientsBar& CoefficientsBar::InitValue() {
    // A move still running would go on to overwrite the value set here.
    m_Run.Kill();
    const int step = Streak().coefficientsMagicStreak;
    Show(static_cast<float>(step - 1));
    // At step 3 the bar stands at 2 and reads x10, the pay of the win that led to step 3.
    txtCoefficients->SetText(fmt::format("x{}", MagicStreak::ShownMultiplier(step)));
    return *this;
}

CoefficientsBar& CoefficientsBar::ActiveFillRec(bool isActive) {
    if (barCoefficients) SetActive(barCoefficients->GetNode(), isActive);
    return *this;
}

// Takes the bar's own value, already one below the step, so the text uses TrophiesOfStep directly:
// 2 reads x10, just as InitValue does at step 3.
void CoefficientsBar::SetupWithValue(float value) {
    Show(value);
    txtCoefficients->SetText(fmt::format("x{}", MagicStreak::TrophiesOfStep(static_cast<int>(std::nearbyint(value)))));
}

// Brings the bar to the record's step, at once or by a move from where it stands. The time of the
// move follows the starting value, not the distance: from 4 it takes 0.8 seconds, from 0 or -1 the
// least time of 0.2.
void CoefficientsBar::SetupValue(bool isHaveAnim) {
    if (!isHaveAnim) {
        InitValue();
        return;
    }
    m_Run.Kill();
    After(this, kBarDelay, [this] { PlayAnim(kBarAnimTimeScale); });
    const int step = Streak().coefficientsMagicStreak;
    const float from = m_Value;
    const auto target = static_cast<float>(step - 1);
    m_Run = Tween(GetNode())
                .Value(from, target, std::max(std::abs(from) * kBarSecondsPerStep, kBarSecondsPerStep),
                       [this](float value) { Show(value); })
                .Delay(kBarDelay)
                .OnComplete([this, step] {
                    // The text keeps the old multiplier until the bar arrives, and then shows the
                    // step read when the move was set up.
                    txtCoefficients->SetText(fmt::format("x{}", MagicStreak::ShownMultiplier(step)));
                    if (sparkle) kit::Bump(sparkle);
                });
}

void CoefficientsBar::PlayAnim(float timeScale) {
    // The time scale divides the duration below, so zero and negative values are turned away.
    if (!GetNode().IsActiveInTree() || !sparkle || timeScale <= 0) return;
    KillTweens(*sparkle);
    // A punch stopped halfway leaves an odd scale, and the next one would start from it.
    sparkle->SetScale(1);
    Tween(*sparkle).PunchScale(Punch{.amount = Vec3(kBarAnimPunch)}, kBarAnimSeconds / timeScale);
}

void CoefficientsBar::OnDestroy() {
    // The move's callbacks hold `this`, so it must not outlive the bar.
    m_Run.Kill();
}

// ---- At a level's end

void MagicStreakEndGame::ActiveMagicStreak(int fromStep, float timeDelayAnim) {
    // A drain still waiting from an earlier showing would otherwise start in the middle of this
    // one.
    m_Run.Kill();
    SetActive(true);
    GetNode().SetScale(0);
    Tween(GetNode()).ScaleTo(1, kBlockPopSeconds).Ease(Ease::OutBack);
    timeMagicStreak->LoadTimeRemaining();
    // The loss is in the record already, so the old step has to come from the caller: 4 shows x25
    // with the bar at 0.8.
    coefficientsBar->ActiveFillRec(true).SetupWithValue(static_cast<float>(fromStep - 1));
    // SetupValue adds its own delay: with the 2 seconds that the give-up popup passes, the bar
    // moves after 3.
    m_Run = After(this, timeDelayAnim, [this] { coefficientsBar->SetupValue(true); });
}

void MagicStreakEndGame::InitDataCoefficients() {
    if (coefficientsBar) coefficientsBar->InitValue();
}

// ---- A row

void LineMagicStreak::LoadData(const BoardRow& data, bool checkNull) {
    // List and podium cells pass true: they are reused, so one hidden for lack of a row must be
    // turned on again when it gets one. With false, a cell that has a row keeps its present
    // visibility.
    if (checkNull) {
        SetActive(data != nullptr);
        if (!data) return;
    }
    Data = data;
    if (!data) return SetActive(false);
    const FakeLeaderboard::FakeLeaderboardDataConfig& config = FakeMagicStreakController::Config();
    m_txtName->SetText(data->name);
    m_txtScore->SetNumber(data->trophy);
    const int place = data->index;
    // Places 1 to 3 show a cup in place of the number; any other place falls back to the number,
    // which also keeps the index into kCups in range.
    const bool hasCup = place >= 1 && place <= 3;
    SetActive(m_imgCupRank->GetNode(), hasCup);
    if (hasCup) m_imgCupRank->sprite = Sprite(kCups[place - 1]);
    SetActive(m_txtPosition->GetNode(), !hasCup);
    const bool isUnranked = config.TrophyToRank(data->trophy).rankName == FakeLeaderboardRankType::Unrank;
    m_txtPosition->SetText(isUnranked ? "---" : std::to_string(place));
    const int gold = config.GetRewardByRank(place);
    SetActive(groupCoinReward, gold > 0);
    txtCoinReward->SetNumber(gold);
    SetActive(m_imgMyUser, data->isMe);
    // Set for both cases, since a reused cell may still have the other colour.
    Colour(m_txtName, data->isMe ? kMyText : kOtherText);
    Colour(m_txtScore, data->isMe ? kMyText : kOtherText);
    const FakeLeaderboard::NationalData* country = config.NationalByID(data->nationalID);
    // Without a known country the picture is hidden, even for the player, whose own avatar would
    // otherwise replace the country's.
    SetActive(m_imgAvatar->GetNode(), country != nullptr);
    if (country) {
        m_imgAvatar->sprite = Sprite(data->isMe ? IDataExt::Config().profileConfig.GetAva(PlayerData().playerInfo.avaId)
                                                : country->avatar);
    }
}

// ---- The popup

void PopupMagicStreak::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnContinue, [this] { OnContinue(); });
    SetEvent(btnInfo, [this] {
        PlayerData().Vibrate(HapticType::Selection);
        ShowTutorial();
    });
}

PopupMagicStreak& PopupMagicStreak::AddCallBack(Action callbackDone) {
    // Kept until the popup hides; the home step that opened the popup waits for it.
    hideDone = std::move(callbackDone);
    return *this;
}

void PopupMagicStreak::ShowTutorial() {
    // Built at the first request and then reused. It is spawned beside the popup, under the same
    // parent, not inside it.
    if (!tutorialMagicStreak) {
        std::vector<Tutorial::Step> steps{
            {"icons/flame", "Win levels in a row to raise the multiplier: x1, x5, x10, x25, then x100!"},
            {"icons/trophy", "Each win earns magic trophies by the multiplier and lifts you up the board."},
            {"icons/heart_broken", "Losing a level sets the multiplier back to x1."},
            {"icons/coin", "When the 24 hours are over, collect gold for the place you reached."},
        };
        Make<Tutorial>("Magic Streak", std::move(steps)).Bind(tutorialMagicStreak).Spawn(GetNode().Parent());
    }
    tutorialMagicStreak->Show();
}

void PopupMagicStreak::Show() {
    LoadView();
    BasePopup::Show();
    // The list could not move while the popup was closed.
    ScrollToPlayerPosition();
}

void PopupMagicStreak::LoadView() {
    SimulatedBoardRecord& streak = Streak();
    const bool isFinished = streak.isFinishStreak();
    if (!isFinished) {
        coefficientsBar->SetupValue(false);
        ++streak.seedRandomLeaderboard;
    }
    // Needed for a finished streak as well: it works out the place that the finish text names and
    // OnContinue pays by.
    Init();
    SetActive(groupFinish, isFinished);
    SetActive(groupRanking, !isFinished);
    SetActive(btnInfo, !isFinished);
    // A finished streak leaves Continue as the only one of these three buttons, which leads the
    // player through the payout.
    SetActive(btnClose, !isFinished);
    SetActive(btnContinue, isFinished);
    timeCooldown->LoadTimeRemaining();
}

void PopupMagicStreak::Hide() {
    BasePopup::Hide();
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->InitButtonMagicStreak();
    // Comes last, so whoever waits for the popup goes on once it is hidden and home has been told.
    RunOnce(hideDone);
}

void PopupMagicStreak::Init() {
    const Ref<FakeMagicStreakController> board = Board();
    if (!board) return base::LogError("nulll");
    const FakeMagicStreakDataSave& save = board->leaderDataSave;
    // Kept in a member because the cells are filled later, by index, through the adapter's
    // callback.
    m_datas = save.playersToShowOnListView();
    m_Adapter = std::make_shared<ExtendScrollerDelegate<LineMagicStreak>>();
    m_Adapter->Init(cellSize, static_cast<int>(m_datas.size()), Template::Of<LineMagicStreak>(),
                    [this](LineMagicStreak& cell, int index) { OnSetDataEvent(cell, index); });
    listView->SetAdapter(m_Adapter);
    listView->ReloadData();
    const BoardRow me = FakeMagicStreakDataSave::userDataMagicStreak();
    const FakeLeaderboard::Rows podium = save.top3ContainPlayerMagicStreak();
    for (size_t i = 0; i < m_cellTop3.size(); ++i) {
        // The podium is ascending: its last row is place 1, at the top.
        const size_t from = podium.size() - 1 - i;
        // For a podium of three, cell 0 takes row 2. Past the podium's end `from` wraps around, so
        // it is used only after `i` is checked; the spare cells get null and hide.
        m_cellTop3[i]->LoadData(i < podium.size() ? podium[from] : nullptr, true);
    }
    m_cellMy->LoadData(me, false);
    const int place = save.IndexOfPlayer();
    const bool isUnranked = board->UserRank().rankName == FakeLeaderboard::FakeLeaderboardRankType::Unrank;
    txt_myRank->SetText(isUnranked ? "Unrank" : fmt::format("#{}", place));
    const int gold = board->dataConfig->GetRewardByRank(place);
    txt_CoinReward->SetText(gold > 0 ? std::to_string(gold) : "---");
    txtFinishPlace->SetText(isUnranked ? "You finished unranked." : fmt::format("You finished in place {}!", place));
    // The row is the record's own, so OnContinue can read the place from there without asking the
    // board again.
    if (me) me->rank = place;
    ScrollToPlayerPosition();
}

void PopupMagicStreak::OnSetDataEvent(LineMagicStreak& cell, int dataIndex) {
    const int count = static_cast<int>(m_datas.size());
    if (dataIndex < 0 || dataIndex >= count) return;
    // The list runs opposite to m_datas: of 10 rows, cell 0 shows row 9 and cell 2 shows row 7.
    cell.LoadData(m_datas[static_cast<size_t>(count - 1 - dataIndex)], true);
}

void PopupMagicStreak::ScrollToPlayerPosition() {
    if (!listView->GetNode().IsActiveInTree()) return;
    const auto mine = std::ranges::find_if(m_datas, [](const BoardRow& row) { return row && row->isMe; });
    const int count = static_cast<int>(m_datas.size());
    // Two rows above the player's at the top of the list.
    const int top = mine == m_datas.end() ? -3 : count - static_cast<int>(mine - m_datas.begin()) - 3;
    // Of 10 rows with the player's at index 4, that row is in cell 5 and the list jumps to cell 3.
    // A player near the top, or not found, gives a negative number and so the start of the list.
    listView->JumpTo(std::max(0, top));
}

void PopupMagicStreak::OnContinue() {
    PlayerData().Vibrate(HapticType::Selection);
    SimulatedBoardRecord& streak = Streak();
    const BoardRow me = streak.userDataMagicStreak;
    // Worked out before BeginMagicStreak starts the next streak on the same record. No trophies
    // means no gold, whatever place is stored.
    const int gold = me && me->trophy > 0 ? FakeMagicStreakController::Config().GetRewardByRank(me->rank) : 0;
    if (gold > 0) {
        Services()->PushEvent(TrackingEvent::GoldIn("magic_streak", gold, "Free"));
        PlayerData().hybridData.AddResource(ResourceType::Gold, gold, true);
    }
    streak.BeginMagicStreak();
    // Raised after both the gold and the new streak are in the record, so one save covers the two.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // The popup, showing already, turns to the streak just begun; the gold that the last one paid shows over it.
    LoadView();
    if (gold > 0) {
        Screen<PopupRewardItem>()
            ->SetResource({DataReward(ResourceType::Gold, gold)},
                          {.isAura = true, .isCoinFly = false, .isChest = false, .skin = "1"})
            .AddCallBack([] {})
            .Show();
    }
}

// ---- The home icon

void MagicStreakHomeIcon::OnCreate() {
    // The label writes its text only once it has this node, so it is handed over before CheckState
    // loads the time.
    timeLabel->txtTime = timeLabelText;
    OnTap(btnMagicStreak, this, [] {
        PlayerData().Vibrate(HapticType::Selection);
        Services()->PushEvent(TrackingEvent::ClickButton("magic_streak"));
        if (const Ref<PopupMagicStreak> popup = Screen<PopupMagicStreak>()) popup->Show();
    });
}

// Brings the icon in line with the record, and begins the first streak if the player has reached
// the unlock level and none was ever begun. A finished streak is not begun anew here, since its
// gold is still to be collected in the popup.
void MagicStreakHomeIcon::CheckState() {
    const Ref<FakeMagicStreakController> board = Board();
    if (!board || PlayerData().level < board->dataConfig->levelUnlockFeature) return SetActive(false);
    SimulatedBoardRecord& streak = Streak();
    if (streak.tickTimeEndMagicStreak == 0) {
        streak.BeginMagicStreak();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    SetActive(true);
    SetActive(upIcon, false);
    if (addItemeffect) SetActive(addItemeffect->GetNode(), false);
    const int trophies = streak.userDataMagicStreak ? streak.userDataMagicStreak->trophy : 0;
    // A finished streak shows no count, and the empty text then hides the count's parent as well.
    // Thousands are cut, not rounded: 999 stays "999" and 1999 reads "1k".
    const std::string shown = streak.isFinishStreak() ? ""
                              : trophies >= 1000      ? fmt::format("{}k", trophies / 1000)
                                                      : std::to_string(trophies);
    txtTrophies->SetText(shown);
    SetActive(txtTrophies->GetNode().Parent(), !shown.empty());
    timeLabel->LoadTimeRemaining();
}

}  // namespace Kavri
