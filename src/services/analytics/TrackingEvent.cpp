/*
 * Builds the parameters that each analytics event carries. GetParams works as a chain: an event
 * first calls its base's version for the entries gathered so far, then sets its own on top. What
 * the constructor was given is mixed with values read from the shared records while GetParams
 * runs, so the same event can give other values when it is asked later. The board and the play
 * group may be missing, and the entries taken from them then fall back to 0 or false.
 */
#include "services/analytics/TrackingEvent.h"

#include "base/Record.h"
#include "core/framework/IDataExt.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"

namespace Kavri::TrackingEvent {
namespace {

// Yields 0 when the pool has no board, so an event pushed outside a level still carries a number.
int MoveCount() {
    const auto level = Pool::Find<InGameGroup>();
    return level ? level->moveCount : 0;
}

}  // namespace

Kavri::Game& Game::DataGame() {
    return IDataExt::Game();
}

PlayerSecret& Game::DataPlayer() {
    return IDataExt::PlayerData();
}

// May be null, so test it before use, as EndLevelDetail and GameOver do.
GamePlayGroup* Game::DataGamePlay() {
    return IDataExt::GamePlay().Get();
}

GameConfig& Game::DataConfig() {
    return IDataExt::Config();
}

base::Json Level::GetParams() const {
    base::Json params = Game::GetParams();
    params.Set("level", DataPlayer().levelTracking);
    // The key is there in every event built on Level, with empty text as its default.
    params.Set("level_dailychallenge", "");
    return params;
}

// Level::GetParams does not call this; an event that wants the name does so itself, and after the
// base call, because the base would otherwise put the empty text back.
void Level::SetDailyChallengeName(base::Json& params) {
    if (DataGame().gameMode == GameMode::DailyChallenge)
        params.Set("level_dailychallenge", DataGame().levelDailyChallengeName);
}

base::Json LevelStart::GetParams() const {
    base::Json params = Game::GetParams();
    // The level goes under "value" here. The class extends Game and not Level, so there is no
    // "level" entry.
    params.Set("value", DataPlayer().levelTracking);
    return params;
}

base::Json LevelComplete::GetParams() const {
    base::Json params = Game::GetParams();
    params.Set("value", DataPlayer().levelTracking);
    return params;
}

base::Json ResourceTransaction::GetParams() const {
    base::Json params = Game::GetParams();
    // The amount is held as text, so an amount of 50 is sent as "50".
    params.Set("value", m_Amount);
    params.Set("resource_type", m_ResourceType);
    return params;
}

base::Json ResultLevel::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("time", DataGame().TimeFinishLevel());
    params.Set("session_count", DataPlayer().LevelSessionCount());
    return params;
}

base::Json GOLD_DETAIL::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("current_gold", DataPlayer().hybridData.GetResourceCount(ResourceType::Gold));
    return params;
}

base::Json AdjustInfo::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("campaign", m_Campaign);
    params.Set("fzr_network_name", m_Network);
    params.Set("fzr_network_name_2", m_Network);
    params.Set("creative", m_Creative);
    params.Set("tracker", m_Tracker);
    return params;
}

base::Json SFApostition::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("position", m_Position);
    SetDailyChallengeName(params);
    return params;
}

base::Json SRApostition::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("position", m_Position);
    SetDailyChallengeName(params);
    return params;
}

base::Json ClaimDailyBonus::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("item_type", m_ItemType);
    return params;
}

base::Json DataMoveBottle::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("times_play", DataPlayer().timesPlay);
    params.Set("path_index", m_PathIndex);
    params.Set("data_move", m_DataMove);
    return params;
}

base::Json ClickButton::GetParams() const {
    // LevelDetail has no GetParams of its own, so this resolves to Level's.
    base::Json params = LevelDetail::GetParams();
    params.Set("btn_name", m_ButtonName);
    SetDailyChallengeName(params);
    return params;
}

base::Json UsedItem::GetParams() const {
    base::Json params = LevelDetail::GetParams();
    params.Set("item_type", m_ItemType);
    params.Set("current_amount", m_CurrentAmount);
    params.Set("usage_type", m_UsageType);
    return params;
}

base::Json EndLevelDetail::GetParams() const {
    base::Json params = LevelDetail::GetParams();
    params.Set("result", m_Result);
    params.Set("type", base::EnumName(DataGame().gameMode));
    params.Set("time", DataGame().TimeFinishLevel());
    // Sent as text, so a count of 2 becomes "2", while the move count below stays a number.
    params.Set("count_reward", std::to_string(DataPlayer().countRAinLevel));
    params.Set("action", MoveCount());
    const GamePlayGroup* play = DataGamePlay();
    // 0 also stands for having no play group.
    params.Set("level_challenge", play ? play->currentLevelDailyChallenge : 0);
    return params;
}

base::Json GameOver::GetParams() const {
    base::Json params = ResultLevel::GetParams();
    const GamePlayGroup* play = DataGamePlay();
    // The null test comes first, so without a play group the result is false and nothing is read
    // through the pointer.
    params.Set("result", play && play->IsWin);
    params.Set("type", base::EnumName(DataGame().gameMode));
    params.Set("move_count", MoveCount());
    return params;
}

base::Json GoldOut::GetParams() const {
    // The balance is read at this moment, so whether it includes the amount depends on whether the
    // caller changes the gold before or after pushing.
    base::Json params = GOLD_DETAIL::GetParams();
    params.Set("position", m_Position);
    params.Set("amount", m_Amount);
    return params;
}

base::Json GoldIn::GetParams() const {
    base::Json params = GOLD_DETAIL::GetParams();
    params.Set("position", m_Position);
    params.Set("amount", m_Amount);
    params.Set("source", m_Source);
    return params;
}

}  // namespace Kavri::TrackingEvent
