#include "scenarios/board/BoardScenario.h"

#include "board/level/LevelData.h"
#include "board/tube/Bottle.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/Input.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeRecord.h"
#include "services/assets/EncryptedAssetModule.h"

using namespace Kavri;

namespace {

constexpr double kPatience = 60;

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

/// The switches under which a kind of file is played in the game.
void Prepare(const std::string& name) {
    Game& game = Pool::Get<Game>();
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    game.SetGameMode(GameMode::Normal);
    game.verGiantTube = 1;
    game.isHaveUnlockElementByRA = false;
    // The override brings in the giant files as well as its own.
    game.isOverrideLevelV9 = StartsWith(name, "v9_") || StartsWith(name, "giant_");
    if (StartsWith(name, "giant_v2_")) game.verGiantTube = 2;
    if (StartsWith(name, "giant_v4_")) game.verGiantTube = 4;
    if (StartsWith(name, "daily_")) {
        game.SetGameMode(GameMode::DailyChallenge);
        game.verDailyChallenge = 5;
        player.Part<DailyChallengeRecord>().finishedBlindTutorial =
            player.Part<DailyChallengeRecord>().finishedTapTutorial =
                player.Part<DailyChallengeRecord>().finishedMultiGiantTutorial = true;
        player.Part<DailyChallengeRecord>().isFinishTutorialChallenge = true;
        game.SetSpecialGameplay(StartsWith(name, "daily_blind_")   ? SpecialGameplay::Blind
                                : StartsWith(name, "daily_tap_")   ? SpecialGameplay::Tap
                                : StartsWith(name, "daily_giant_") ? SpecialGameplay::MultiGiant
                                                                   : SpecialGameplay::None);
    }
}

}  // namespace

void BoardScenario::StartPlayer(int level) {
    Start();
    // Ads between levels close by themselves, as though watched to the end.
    Do("ads reward");
    // A new player is taken straight into the first level.
    WaitUntilReady(kPatience);
    Do(fmt::format(R"(set PlayerData {{"level": {}, "hasSetProfileName": true}})", level));
    MeetEveryObstacle();
}

void BoardScenario::StartLevel() {
    // The board of the level before is at rest until the new one is built.
    if (const auto board = Pool::Find<InGameGroup>()) board->isReadyToPlay = false;
    Do("raise GamePlay.NEW_GAME");
    WaitUntilReady();
}

void BoardScenario::PlayFile(const std::string& name) {
    const auto text = EncryptedAssetModule::LoadAsset(name + ".txt");
    ASSERT_TRUE(text) << name;
    auto level = LevelData::Parse(*text, name + ".txt");
    ASSERT_TRUE(level) << name;
    level->LId = name;
    Prepare(name);
    Pool::Get<Game>().currentTestLevelData = level;
    PlayNext([&] { return IsPlaying(name); });
}

void BoardScenario::PlayLevel(int level) {
    Pool::Get<Game>().currentTestLevelData.reset();
    Do(fmt::format(R"(set PlayerData {{"level": {}}})", level));
    PlayNext([&] {
        const base::Json answer = harness->Run("board");
        return answer["ok"].AsBool() && answer["level"].AsInt() == level && !answer["finished"].AsBool();
    });
}

void BoardScenario::PlayNext(const std::function<bool()>& isUp) {
    const auto board = Pool::Find<InGameGroup>();
    if (board && board->isFinishGame) {
        // As a player leaves a won level: a rescued animal says thank you first, then the win screen starts the next
        // one, or goes home.
        WaitUntil([&] { return CanTap("PopupWinAnimalRescue/Continue") || CanTap("ScreenLevelWin/Next"); }, kPatience);
        if (CanTap("PopupWinAnimalRescue/Continue")) {
            // Its button takes taps once the popup has popped in.
            Wait(0.5);
            TapWhenReady("PopupWinAnimalRescue/Continue", kPatience);
        }
        TapWhenReady("Next", kPatience);
        WaitUntil([&] { return Do("screen")["scene"].AsString() == "Main" || isUp(); }, kPatience);
        // From home, the way a player goes: by the play button, once it can be reached.
        if (Do("screen")["scene"].AsString() == "Main") PlayFromHome();
    } else {
        // The board before is at rest until the new one is built.
        if (board) board->isReadyToPlay = false;
        Do("raise GamePlay.NEW_GAME");
    }
    WaitUntil([&] { return isUp() && IsBoardReady(); }, kPatience);
    // A level may open with a question, such as the rating, which a player puts off.
    for (const char* close : {"Later", "Close"}) {
        if (CanTap(close)) Tap(close);
    }
    // A daily challenge's clock is not what is being tested here.
    if (const auto current = Pool::Find<InGameGroup>()) current->timeLeft = 24 * 3600;
}

bool BoardScenario::IsPlaying(const std::string& file) {
    const base::Json answer = harness->Run("board");
    return answer["ok"].AsBool() && answer["file"].AsString() == file && !answer["finished"].AsBool();
}

void BoardScenario::PlayFromHome() {
    // The home screen's own popups come first: each is closed as a player would close it.
    for (double waited = 0; waited < kPatience; waited += 0.5) {
        if (CanTap("ButtonPlay/Play")) {
            // The play button is for the player's level; a daily challenge starts from its calendar.
            if (Pool::Get<Game>().gameMode == GameMode::DailyChallenge) return (void)Do("raise GamePlay.NEW_GAME");
            return Tap("ButtonPlay/Play");
        }
        for (const char* close : {"Close", "Continue"}) {
            if (CanTap(close)) Tap(close);
        }
        Wait(0.5);
    }
    TapWhenReady("ButtonPlay/Play", 0);
}

void BoardScenario::WaitUntilReady(double limitSeconds) {
    WaitUntil([this] { return IsBoardReady(); }, limitSeconds);
}

base::Vec2 BoardScenario::TubeAt(int id) {
    const base::Json board = Board();
    for (const base::Json& tube : board["tubes"].AsArray()) {
        if (tube["id"].AsInt() == id) {
            return {static_cast<float>(tube["x"].AsDouble()), static_cast<float>(tube["y"].AsDouble())};
        }
    }
    throw drive::CommandError(fmt::format("no tube {} on {}", id, board.Dump()));
}

void BoardScenario::TapTube(int id) {
    const base::Vec2 at = TubeAt(id);
    Do(fmt::format("tap {} {}", at.x, at.y));
}

bool BoardScenario::HeardWin() {
    const base::Json events = Do("events");
    for (const base::Json& name : events["bus"].AsArray()) m_Heard += name.AsString() + " ";
    const bool heard = m_Heard.find("GamePlay.LEVEL_WIN") != std::string::npos;
    m_Heard.clear();
    return heard;
}

bool BoardScenario::IsUnderTap(const Bottle& bottle) {
    const base::Vec2 world = engine::TheWorld().GetViewport().PixelToWorld(TubeAt(bottle.id));
    const Ref<engine::Graphic> hit = engine::TheInput().HitTest(world);
    return hit && bottle.m_Btn && &hit->GetNode() == bottle.m_Btn.Get();
}

bool BoardScenario::TakesPour(int from, int to) {
    const auto level = Pool::Find<InGameGroup>();
    const auto find = [&](int id) {
        for (const auto& bottle : level->m_ListBottle) {
            if (bottle->id == id) return bottle;
        }
        return Ref<Bottle>();
    };
    const Ref<Bottle> source = find(from);
    const Ref<Bottle> target = find(to);
    // As the game will see the two taps: the first lifts the source, the second pours into the target.
    if (!source || !target || level->isIntroGame || level->m_ClickedBottle) return false;
    if (!IsUnderTap(*source) || !IsUnderTap(*target)) return false;
    if (source->IsCannotClick() || source->isWaterUp || source->isLockClick || target->isMoving) return false;
    const bool isTap = Pool::Get<Game>().specialGameplay == SpecialGameplay::Tap;
    const int colour = isTap ? source->FirstColor() : source->LastColor();
    return !target->IsCannotClickIsNotEmpty() && target->IsCanAddColor(colour);
}

int BoardScenario::WinBySolver(bool fast) {
    int pours = 0;
    constexpr int kMostPours = 400;
    while (!Board()["finished"].AsBool()) {
        WaitUntilReady();
        if (Board()["finished"].AsBool()) break;
        // A tap that the game did not take as a pour may have left a tube in the hand.
        for (int tries = 0; tries < 3 && !Board()["lifted"].IsNull(); ++tries) {
            TapTube(static_cast<int>(Board()["lifted"].AsInt()));
            WaitUntilReady();
        }
        const base::Json moves = Do("solve")["moves"];
        // The solver sees the board won, so the game must finish it by itself.
        if (moves.AsArray().empty()) {
            WaitUntil([this] { return Board()["finished"].AsBool(); }, kPatience);
            break;
        }
        for (const base::Json& move : moves.AsArray()) {
            const int from = static_cast<int>(move.AsArray()[0].AsInt());
            const int to = static_cast<int>(move.AsArray()[1].AsInt());
            if (fast) {
                // Where the game would not take the pour yet, the moves are found again once the board is at rest.
                if (!harness->WaitUntil([&] { return TakesPour(from, to); }, 10)) break;
            } else {
                WaitUntilReady();
            }
            TapTube(from);
            TapTube(to);
            if (++pours > kMostPours) {
                throw drive::CommandError(
                    fmt::format("the solver's moves do not win; the screens are {}", Do("screen")["screens"].Dump()));
            }
        }
        WaitUntil([this] { return IsBoardReady() || Board()["finished"].AsBool(); }, kPatience);
    }
    return pours;
}
