// The game's own entries on the testers' panel: levels and their designs, haptics, resources, the daily challenge,
// the board in play, and the services. Each reads its fields strictly (devtools/CheatInput.h): what does not read
// changes nothing. Unless an entry says otherwise the change reaches the store with the next ordinary save.
#include <algorithm>

#include "board/level/LevelData.h"
#include "core/framework/EventList.h"
#include "core/framework/IDataExt.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "devtools/CheatCodeController.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "play/game/GameController.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

using _KavriModules::CheatCode;
using CheatInput::AddField;
using Entry = CheatCode::CheatCodeParam;

namespace {

/// A month has no more days than this.
constexpr int kDaysInLongestMonth = 31;
/// A custom haptic's strength, as the device takes it.
constexpr int kLargestAmplitude = 255;

/// The level designs and loops that testers switch to, as remote values would.
struct LevelDesign {
    // Without a value, Apply leaves the game's current version in place; lstLevelDesignApply works
    // the same way.
    std::optional<int> levelDesignVer;
    int levelStartLoop = 0;
    int maxLevel = 0;
    int numCycleCanAddFrozen = 0;
    int maxFrozenPerBottle = 0;
    int weightFrozenLoop = 0;
    std::optional<std::vector<int>> lstLevelDesignApply;
    // False leaves the game's flag as it is rather than clearing it.
    bool isHaveLoopV8 = false;
};

// The values are matched to the fields by position, and five of them in a row are plain integers,
// so reordering the struct's fields would move the numbers without an error from the compiler.
const LevelDesign kLevelV14{14, 120, 333, 4, 4, 4, std::vector{11, 14}};
const LevelDesign kLevelV17{17, 118, 230, 6, 3, 6, std::vector{11, 17}};
// Changes the loop and keeps the design: applied after kLevelV14, it moves levelStartLoop from 120
// to 146 and sets the flag, while version 14 and the list 11, 14 stay.
const LevelDesign kLoopV8{std::nullopt, 146, 333, 4, 4, 4, std::nullopt, true};
const LevelDesign kLevelV18{18, 146, 400, 4, 4, 4, std::vector{11, 14, 18}};

// Writes into the Game there is at the time of the press. It raises no event, so it does not
// itself restart a level in play.
void Apply(const LevelDesign& design) {
    Game& game = IDataExt::Game();
    if (design.levelDesignVer) game.levelDesignVer = *design.levelDesignVer;
    if (design.isHaveLoopV8) game.isHaveLoopV8 = true;
    game.levelStartLoop = design.levelStartLoop;
    game.maxLevel = design.maxLevel;
    game.numCycleCanAddFrozen = design.numCycleCanAddFrozen;
    game.maxFrozenPerBottle = design.maxFrozenPerBottle;
    game.weightFrozenLoop = design.weightFrozenLoop;
    if (design.lstLevelDesignApply) game.lstLevelDesignApply = *design.lstLevelDesignApply;
}

// Gives the capitalised words that the toggles show in their labels.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Null when the pool holds no board, so check the result before use.
Ref<InGameGroup> Board() {
    return Pool::Find<InGameGroup>();
}

// False also when there is no play group at all, so a caller need not check for one separately.
bool IsInLevel() {
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    return play && play->isInGamePlay;
}

DailyChallengeRecord& DailyRecord() {
    return PlayerPart<DailyChallengeRecord>();
}

// Counts the levels of the daily challenge version now set in Game, so the result can change with
// that version. It may be 0.
int DailyLevelCount() {
    return static_cast<int>(GetDailyChallengeLevelConfig(IDataExt::Game().verDailyChallenge).models.size());
}

// Returns a reference into the player's record, so what the entries change here is the record
// itself and not a copy.
HybridData& Wallet() {
    return IDataExt::PlayerData().hybridData;
}

}  // namespace

void CheatCodeController::AddLevelEntries(CheatCode& panel) {
    AddField(panel, "Test level json", "", [](Entry& entry) {
        // A level that does not read or cannot be played is logged under the entry's name.
        const std::shared_ptr<LevelData> level = LevelData::ReadPlayable(CheatInput::Text(entry), entry.buttonText);
        // On a level that was turned down, an earlier test level stays set and no new game starts.
        if (!level) return;
        // The level is set before the event, so that whatever answers NEW_GAME already finds it.
        IDataExt::Game().currentTestLevelData = level;
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    });
    // Drops the test level without raising an event, so the press does not itself start a new
    // game.
    panel.AddCheatCodeButton("Reset level json", [](Entry&) { IDataExt::Game().currentTestLevelData.reset(); });
}

void CheatCodeController::AddHapticsEntries(CheatCode& panel) {
    const std::vector<std::string> kinds(platform::kHapticNames.begin(), platform::kHapticNames.end());
    panel.AddCheatCodeButtonWithDropdown(
        "Vibration",
        [](Entry& entry) {
            const auto kind = static_cast<HapticType>(entry.dropdownParam.value);
            // Besides logging, at() throws when the index has no name, which ends the action
            // before anything vibrates; the panel logs the failure under the entry's name.
            LogInfo("Vibration: {}", platform::kHapticNames.at(static_cast<size_t>(entry.dropdownParam.value)));
            IDataExt::PlayerData().Vibrate(kind);
            // While the vibration test is on, the kind picked last is also kept in Game.
            if (IDataExt::Game().isTestVibration) IDataExt::Game().valueTestVibration = kind;
        },
        kinds, 0);
    // The duration and the amplitude are stored in Game, where the VibrationExample window reads
    // them for its buttons. Setting them plays nothing.
    AddField(panel, "Druation Vibration", 10, [](Entry& entry) {
        if (const auto milliseconds = CheatInput::Long(entry, 0)) IDataExt::Game().customImpactDuration = *milliseconds;
    });
    AddField(panel, "Amplitude Vibration", 50, [](Entry& entry) {
        if (const auto amplitude = CheatInput::Int(entry, 0, kLargestAmplitude))
            IDataExt::Game().customImpactAmplitude = *amplitude;
    });
    // The panel is looked up at the press rather than captured, and a press without one does
    // nothing.
    panel.AddCheatCodeButton("Open Test Vibration", [](Entry&) {
        if (const Ref<CheatCode> open = CheatPanel()) open->isShowVibrationExample = true;
    });
    panel.AddCheatCodeButton("RESET Player Data!!!!!", [](Entry&) {
        if (const Ref<CheatCode> open = CheatPanel()) open->ResetPlayerData();
    });
    panel.AddCheatCodeButton("RESET Player Data but same AB test", [](Entry&) { ResetProgressKeepingAb(); });
}

void CheatCodeController::AddResourceEntries(CheatCode& panel) {
    AddField(panel, "Set user property", "<key>|<value>", [](Entry& entry) {
        // "<key>|<value>": what follows a second bar is not the value's.
        const auto parts = CheatInput::Split(entry, '|', 2);
        // Both indexes below rely on this check: without two parts there is no value to send.
        if (!parts) return;
        if (const Ref<ServicesController> services = IDataExt::Services())
            services->SetUserProperty((*parts)[0], (*parts)[1]);
    });
    // The wallet is changed by adding, so the time is set through the difference: with 300 seconds
    // left, entering 60 adds -240. Entering 0 ends the unlimited lives.
    AddField(panel, "Set time unlimited lives", 10, [](Entry& entry) {
        const auto seconds = CheatInput::Int(entry, 0);
        if (!seconds) return;
        Wallet().AddResource(ResourceType::UnlimitedLive,
                             *seconds - Wallet().GetResourceCount(ResourceType::UnlimitedLive));
    });
    AddField(panel, "Set time refill lives", 10, [](Entry& entry) {
        if (const auto seconds = CheatInput::Int(entry, 0)) Wallet().timeRefillLeft = *seconds;
    });
    AddField(panel, "Add Gold", 10, [](Entry& entry) {
        // No range is given, so a negative number takes gold away: with 30 gold, -30 leaves 0 and
        // -50 is refused. The check adds in 64 bits, so the sum cannot wrap around.
        const auto gold = CheatInput::Int(entry);
        if (!gold) return;
        // Gold never goes below nothing.
        if (Wallet().GetResourceCount(ResourceType::Gold) + int64_t{*gold} < 0)
            return CheatInput::Refuse(entry, "the gold would fall below 0");
        Wallet().AddResource(ResourceType::Gold, *gold, true);
    });
}

void CheatCodeController::AddDailyChallengeEntries(CheatCode& panel) {
    panel.AddCheatCodeButton("Apply Level V14 & Loop V5", [](Entry&) { Apply(kLevelV14); });
    panel.AddCheatCodeButton("Apply Level V17 & Loop V2", [](Entry&) { Apply(kLevelV17); });
    panel.AddCheatCodeButton("Apply Loop V8", [](Entry&) { Apply(kLoopV8); });
    panel.AddCheatCodeButton("Apply Level V18", [](Entry&) { Apply(kLevelV18); });
    // The label shows the player's flag as it is at registration and is rewritten at each press.
    // The last argument stays the same whatever the label says.
    panel.AddCheatCodeButton(
        fmt::format("Auto Apply Level V18: {}", TrueOrFalse(IDataExt::PlayerData().autoApplyLevelV18)),
        [](Entry& entry) {
            bool& isAuto = IDataExt::PlayerData().autoApplyLevelV18;
            isAuto = !isAuto;
            // Switching on applies the design at once; switching off leaves the design that is
            // already applied.
            if (isAuto) Apply(kLevelV18);
            entry.buttonText = fmt::format("Auto Apply Level V18: {}", TrueOrFalse(isAuto));
        },
        "Auto Apply Level V18");

    AddField(panel, "Add Day Complete Daily Challenge", "1", [](Entry& entry) {
        // Every day is read before any is added.
        const auto days = CheatInput::Ints(entry, ',', 1, SIZE_MAX, 1, kDaysInLongestMonth);
        if (!days) return;
        // A reference to the record's own list. Each day is looked up in it just before being
        // added, so repeats within the input are caught too: with 5 already there, 3,5,3 adds a
        // single 3.
        std::vector<int>& completed = DailyRecord().dailyChallengeCompletedDays;
        for (const int day : *days) {
            if (std::ranges::find(completed, day) == completed.end()) completed.push_back(day);
        }
    });
    AddField(panel, "Set Time Left Daily Challenge", 10, [](Entry& entry) {
        const auto seconds = CheatInput::Int(entry, 0);
        if (!seconds) return;
        const Ref<InGameGroup> board = Board();
        // All three are needed: a board can exist while no level is being played, and a level in
        // play need not be a daily challenge.
        if (!board || !IsInLevel() || !IDataExt::Game().IsDailyChallenge())
            return CheatInput::Refuse(entry, "no daily challenge is being played");
        // The time is set first, so that the countdown is created with the new time in place.
        board->SetTimeLeft(*seconds);
        board->CreateCountDownTimeLeftRoutine();
    });
    AddField(panel, "Set Daily Challenge Milestone Claimed", 0, [](Entry& entry) {
        if (const auto claimed = CheatInput::Int(entry, 0)) DailyRecord().milestoneClaimed = *claimed;
    });
    panel.AddCheatCodeButton("Reset Daily Challenge Data", [](Entry&) {
        DailyChallengeRecord& daily = DailyRecord();
        daily.dailyChallengeCompletedDays.clear();
        daily.dictLevelDailyChallenge.clear();
        daily.milestoneClaimed = 0;
        daily.lastTickPlayDailyChallenge = 0;
        daily.lastLevelPlayDailyChallenge = 0;
        daily.levelLastChallengeUsed = 0;
        daily.tickStartCurrentDailyChallengeLoop = 0;
    });
    panel.AddCheatCodeButton("Get Current Daily Challenge Loop Stats", [](Entry&) {
        const DailyChallengeRecord& daily = DailyRecord();
        const size_t played = daily.daysPlayedCurrentDailyChallengeLoop.size();
        const size_t completed = daily.daysCompletedCurrentDailyChallengeLoop.size();
        // The share of played days that were completed, in percent: 3 of 4 gives 75. With no day
        // played it is 0 rather than a division by zero, and the casts keep the fraction.
        const float rate = played == 0 ? 0.0f : static_cast<float>(completed) / static_cast<float>(played) * 100;
        LogError("Current daily challenge loop stats: time start {}, played {}, completed {}, rate {}%",
                 DateTime{daily.tickStartCurrentDailyChallengeLoop}.ToString(), played, completed, rate);
    });
    AddField(panel, "Set Level Daily Challenge",
             IDataExt::GamePlay() ? IDataExt::GamePlay()->levelCheatDailyChallenge : 0, [](Entry& entry) {
                 // Read without a range because the number is clamped below instead of refused.
                 const auto level = CheatInput::Int(entry);
                 const Ref<GamePlayGroup> play = IDataExt::GamePlay();
                 if (!level || !play) return;
                 IDataExt::Game().SetGameMode(GameMode::DailyChallenge);
                 // With 30 levels, 50 becomes 30 and -4 becomes 1. The inner max keeps the upper
                 // bound at 1 when there are no levels, as std::clamp needs bounds in order.
                 play->levelCheatDailyChallenge = std::clamp(*level, 1, std::max(DailyLevelCount(), 1));
                 EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
             });
    AddField(panel, "Set Index Data RewardDaily Cheat",
             IDataExt::GamePlay() ? IDataExt::GamePlay()->indexDataRewardDailyCheat : 0, [](Entry& entry) {
                 const auto row = CheatInput::Int(entry, 0);
                 if (row && IDataExt::GamePlay()) IDataExt::GamePlay()->indexDataRewardDailyCheat = *row;
             });
}

void CheatCodeController::AddPlayEntries(CheatCode& panel) {
    // The field starts with the player's level at registration and does not follow later changes
    // of it.
    AddField(panel, "Set Level", IDataExt::PlayerData().level, [](Entry& entry) {
        const auto level = CheatInput::Int(entry, 1);
        if (!level) return;
        // The order matters: the level is stored before the level model is reset, and the mode is
        // back to Normal before NEW_GAME, so a tester in a daily challenge lands in the normal
        // level asked for.
        IDataExt::PlayerData().level = *level;
        GameController::ResetLevelModel();
        IDataExt::Game().SetGameMode(GameMode::Normal);
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    });
    panel.AddCheatCodeButton("UNLOCK ALL ICE AND COVER", [](Entry& entry) {
        const Ref<InGameGroup> board = Board();
        if (!board || !IsInLevel()) return CheatInput::Refuse(entry, "no level is being played");
        board->Cheat_UnlockAllIceAndCover();
    });
    // This and the next entry raise the same events as the W and L keys.
    panel.AddCheatCodeButton("Set LEVEL_WIN",
                             [](Entry&) { EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    panel.AddCheatCodeButton("Set LEVEL_LOSE",
                             [](Entry&) { EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });
    // Makes two entries from one body. The flag is captured by value, because the loop variable is
    // gone by the time a button is pressed.
    for (const bool active : {true, false}) {
        panel.AddCheatCodeButton(active ? "TurnOn id bottle UI" : "TurnOff id bottle UI", [active](Entry&) {
            if (const Ref<InGameGroup> board = Board()) board->ActiveUIBottlesId(active);
        });
    }
    AddField(panel, "Reduce Time UnLimitedLives (minues)", 10, [](Entry& entry) {
        // The upper limit keeps minutes times 60 within an int: 35791394 minutes is the most that
        // is read.
        const auto minutes = CheatInput::Int(entry, 1, INT_MAX / 60);
        if (!minutes) return;
        // The time must stay above zero: with 600 seconds left, 9 minutes leaves 60, while 10 is
        // refused.
        if (*minutes * 60 >= Wallet().GetResourceCount(ResourceType::UnlimitedLive))
            return CheatInput::Refuse(entry, "fewer unlimited lives are left than that");
        Wallet().AddResource(ResourceType::UnlimitedLive, -60 * *minutes, true);
    });
}

void CheatCodeController::AddServiceEntries(CheatCode& panel) {
    AddField(panel, "Push AdjustInfo", "unknown|unknown|unknown|unknown", [](Entry& entry) {
        // One part is enough here, since the lambda below fills in the rest: a|b reports a, b,
        // unknown, unknown.
        const auto parts = CheatInput::Split(entry, '|', 1);
        const Ref<ServicesController> services = IDataExt::Services();
        if (!parts || !services) return;
        const auto part = [&](size_t index) {
            return index < parts->size() ? (*parts)[index] : std::string("unknown");
        };
        // As the attribution module reports real attribution data.
        services->PushEvent(TrackingEvent::AdjustInfo(part(0), part(1), part(2), part(3)));
        // Both properties get the second part, the same one that the event carries.
        services->SetUserProperty("fzr_network_name", part(1));
        services->SetUserProperty("fzr_network_name_2", part(1));
    });
    panel.AddCheatCodeButton(
        "Toggle NoAds",
        [](Entry& entry) {
            const Ref<ServicesController> services = IDataExt::Services();
            if (!services) return;
            // Held by reference, so the reads after ActiveNoAds see the flag as that call left it.
            // The reward flag, the player's record and the label are all taken from it and so
            // agree with each other.
            ServiceData& data = Pool::Get<ServiceData>();
            services->ActiveNoAds(!data.isNoAds);
            data.isNoAdsReward = data.isNoAds;
            IDataExt::PlayerData().isNoAds = data.isNoAds;
            // The button reads Toggle NoAds until its first press and shows the state from then
            // on.
            entry.buttonText = "NoAds: " + TrueOrFalse(data.isNoAds);
        },
        "Toggle NoAds");
    panel.AddCheatCodeButton("Send Feedback", [](Entry&) {
        if (const Ref<ServicesController> services = IDataExt::Services()) services->SendEmail("", "");
    });
}

}  // namespace Kavri
