#include "scenarios/board/BoardScenario.h"

#include "board/level/LevelData.h"
#include "board/tube/Bottle.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"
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
    if (StartsWith(name, "giant_v2_")) game.verGiantTube = 2;
    if (StartsWith(name, "giant_v4_")) game.verGiantTube = 4;
    if (StartsWith(name, "daily_")) {
        game.SetGameMode(GameMode::DailyChallenge);
        game.verDailyChallenge = 5;
        player.finishedBlindTutorial = player.finishedTapTutorial = player.finishedMultiGiantTutorial = true;
        player.isFinishTutorialChallenge = true;
        game.SetSpecialGameplay(StartsWith(name, "daily_blind_")   ? SpecialGameplay::Blind
                                : StartsWith(name, "daily_tap_")   ? SpecialGameplay::Tap
                                : StartsWith(name, "daily_giant_") ? SpecialGameplay::MultiGiant
                                                                   : SpecialGameplay::None);
    }
}

}  // namespace

void BoardScenario::StartPlayer(int level) {
    Start();
    WaitUntil([this] { return Do("screen")["scene"].AsString() != "Start"; }, kPatience);
    Do(fmt::format(R"(set PlayerData {{"level": {}}})", level));
}

void BoardScenario::StartLevel() {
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
    Do("raise GamePlay.NEW_GAME");
    WaitUntilReady();
    // A daily challenge's clock is not what is being tested here.
    if (const auto board = Pool::Find<InGameGroup>()) board->timeLeft = 24 * 3600;
}

bool BoardScenario::IsReady() {
    const base::Json answer = harness->Run("board");
    return answer["ok"].AsBool() && answer["ready"].AsBool();
}

void BoardScenario::WaitUntilReady(double limitSeconds) {
    WaitUntil([this] { return IsReady(); }, limitSeconds);
}

base::Vec2 BoardScenario::TubeAt(int id) {
    for (const base::Json& tube : Board()["tubes"].AsArray()) {
        if (tube["id"].AsInt() == id) {
            return {static_cast<float>(tube["x"].AsDouble()), static_cast<float>(tube["y"].AsDouble())};
        }
    }
    throw drive::CommandError(fmt::format("no tube {} on {}", id, Board().Dump()));
}

void BoardScenario::TapTube(int id) {
    const base::Vec2 at = TubeAt(id);
    Do(fmt::format("tap {} {}", at.x, at.y));
}

bool BoardScenario::HeardWin() {
    for (const base::Json& name : Do("events")["bus"].AsArray()) m_Heard += name.AsString() + " ";
    const bool heard = m_Heard.find("GamePlay.LEVEL_WIN") != std::string::npos;
    m_Heard.clear();
    return heard;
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
    return source && target && !source->isMoving && !source->isWaterUp && !source->isInProgressDone &&
           !target->isMoving && !target->isInProgressDone && !level->isIntroGame;
}

int BoardScenario::WinBySolver(bool fast) {
    int pours = 0;
    constexpr int kMostPours = 400;
    while (!Board()["finished"].AsBool()) {
        WaitUntilReady();
        if (Board()["finished"].AsBool()) break;
        // A tap that the game did not take as a pour may have left a tube in the hand.
        if (const base::Json lifted = Board()["lifted"]; !lifted.IsNull()) TapTube(static_cast<int>(lifted.AsInt()));
        const base::Json moves = Do("solve")["moves"];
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
            if (++pours > kMostPours) throw drive::CommandError("the solver's moves do not win");
        }
        WaitUntil([this] { return IsReady() || Board()["finished"].AsBool(); }, kPatience);
    }
    return pours;
}
