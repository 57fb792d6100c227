// The analytics events with a fixed meaning. Construct one with what only the caller knows, and hand it straight to
// Services()->PushEvent: the rest is read from the shared records during the push.
#pragma once

#include <string>

#include "base/Json.h"

namespace Kavri {

// Declarations are enough here, since the header names these types only by pointer and reference;
// the source file includes the full ones.
class GamePlayGroup;
struct Game;
struct GameConfig;
struct PlayerSecret;

namespace TrackingEvent {

/// Base entries come first in the parameters, then each class's own.
class AnalyticEvent {
public:
    // Virtual, so that an event can be destroyed through a pointer to this base.
    virtual ~AnalyticEvent() = default;
    virtual std::string Name() const { return "EVENT"; }
    // No class in this header overrides it, so each event here counts as 1. It is separate from
    // the "value" entry that some events put in their parameters.
    virtual float GetValue() const { return 1; }
    // The chain starts from an empty object, to which the subclasses add their entries. An event
    // that overrides nothing sends just that.
    virtual base::Json GetParams() const { return base::Json::Object(); }
};

/// Reaches the game's shared records.
class Game : public AnalyticEvent {
public:
    std::string Name() const override { return "GAME"; }

protected:
    // Spelled Kavri::Game because inside this class plain Game means the event class itself, not
    // the record.
    static Kavri::Game& DataGame();
    static PlayerSecret& DataPlayer();
    // The only one of the four that returns a pointer: there may be no play group, and callers
    // have to check.
    static GamePlayGroup* DataGamePlay();
    static GameConfig& DataConfig();
};

// Extends AnalyticEvent directly, so it has no access to the game's records and its parameters
// stay empty.
class OpenCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "open_cheat"; }
};

class UnlockCheat : public AnalyticEvent {
public:
    std::string Name() const override { return "unlock_cheat"; }
};

/// Adds the level being played.
class Level : public Game {
public:
    // A name for the layer itself; the concrete events below replace it with their own.
    std::string Name() const override { return "LEVEL"; }
    base::Json GetParams() const override;

protected:
    /// In the daily challenge, writes its level's name in place of the empty text.
    static void SetDailyChallengeName(base::Json& params);
};

// Extends Game although it concerns a level, so it carries the level only as "value". Moving it
// under Level would add "level" and "level_dailychallenge" to what is sent.
class LevelStart : public Game {
public:
    std::string Name() const override { return "level_start"; }
    base::Json GetParams() const override;
};

class LevelComplete : public Game {
public:
    std::string Name() const override { return "level_complete"; }
    base::Json GetParams() const override;
};

class ResourceTransaction : public Game {
public:
    // Both arguments are strings, so swapping them still compiles; the amount comes first. They
    // are taken by value and moved in, so the event owns its text.
    ResourceTransaction(std::string amount, std::string resourceType)
        : m_Amount(std::move(amount)), m_ResourceType(std::move(resourceType)) {}
    std::string Name() const override { return "virtual_resource_transaction"; }
    base::Json GetParams() const override;

private:
    std::string m_Amount, m_ResourceType;
};

// Game adds no entries to the base's empty object, so this event and the three after it are told
// apart by name alone.
class CompleteTutorial : public Game {
public:
    std::string Name() const override { return "tutorial_complete"; }
};

class EnergyDepleted : public Game {
public:
    std::string Name() const override { return "energy_depleted"; }
};

class UseProp : public Game {
public:
    std::string Name() const override { return "use_prop"; }
};

class EnterShop : public Game {
public:
    std::string Name() const override { return "game_shop_enter"; }
};

// Adds no entries to Level's. It is the common base of ClickButton, UsedItem and EndLevelDetail,
// so an entry added here would appear in all three.
class LevelDetail : public Level {
public:
    std::string Name() const override { return "LEVEL_DETAIL"; }
};

/// Adds the play time and the sessions the level has taken.
class ResultLevel : public Level {
public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    // GameOver builds on these entries. EndLevelDetail is on another branch and reads the play
    // time for itself.
    base::Json GetParams() const override;
};

/// Adds the gold balance.
class GOLD_DETAIL : public Level {
public:
    // Sent only when this class is pushed as an event in its own right; GoldOut and GoldIn
    // override it.
    std::string Name() const override { return "current_gold"; }
    base::Json GetParams() const override;
};

// Carries Level's entries and nothing more, as do the four classes that follow. In these the daily
// challenge name stays empty, since nothing calls SetDailyChallengeName.
class PlayLevel : public Level {
public:
    std::string Name() const override { return "play_level"; }
};

class PlayLevelFirstTime : public Level {
public:
    std::string Name() const override { return "play_level_first_time"; }
};

class ClickBtnReplay : public Level {
public:
    std::string Name() const override { return "click_btn_replay"; }
};

class ClickBtnRetry : public Level {
public:
    std::string Name() const override { return "click_btn_retry"; }
};

class ClickBtnNext : public Level {
public:
    std::string Name() const override { return "click_btn_next"; }
};

class AdjustInfo : public Level {
public:
    // Four strings in a row, so the compiler will not notice a wrong order. The network is sent
    // under two keys with the same value.
    AdjustInfo(std::string campaign, std::string network, std::string creative, std::string tracker)
        : m_Campaign(std::move(campaign)),
          m_Network(std::move(network)),
          m_Creative(std::move(creative)),
          m_Tracker(std::move(tracker)) {}
    std::string Name() const override { return "adjust_info"; }
    base::Json GetParams() const override;

private:
    std::string m_Campaign, m_Network, m_Creative, m_Tracker;
};

/// Where an interstitial was shown.
class SFApostition : public Level {
public:
    explicit SFApostition(std::string position) : m_Position(std::move(position)) {}
    std::string Name() const override { return "sfa_position"; }
    base::Json GetParams() const override;

private:
    std::string m_Position;
};

/// Where a rewarded ad paid.
class SRApostition : public Level {
public:
    explicit SRApostition(std::string position) : m_Position(std::move(position)) {}
    std::string Name() const override { return "sra_position"; }
    base::Json GetParams() const override;

private:
    std::string m_Position;
};

class ClaimDailyBonus : public Level {
public:
    explicit ClaimDailyBonus(std::string itemType) : m_ItemType(std::move(itemType)) {}
    std::string Name() const override { return "claim_daily_bonus"; }
    base::Json GetParams() const override;

private:
    std::string m_ItemType;
};

class RemainPlayHybrid : public Level {
public:
    std::string Name() const override { return "remain_play_hybrid"; }
};

class DataMoveBottle : public Level {
public:
    /// Pushed by the level itself, which counts the chunks it has sent.
    DataMoveBottle(std::string dataMove, int pathIndex) : m_DataMove(std::move(dataMove)), m_PathIndex(pathIndex) {}
    std::string Name() const override { return "data_move_bottle"; }
    base::Json GetParams() const override;

private:
    std::string m_DataMove;
    // Each chunk goes out as an event of its own, and this index tells them apart.
    int m_PathIndex;
};

class ClickButton : public LevelDetail {
public:
    explicit ClickButton(std::string buttonName) : m_ButtonName(std::move(buttonName)) {}
    std::string Name() const override { return "click_btn"; }
    base::Json GetParams() const override;

private:
    std::string m_ButtonName;
};

class UsedItem : public LevelDetail {
public:
    // The current amount is the caller's to supply; it is not looked up in the player's record, so
    // pass the figure that belongs to this use.
    UsedItem(std::string itemType, int currentAmount, std::string usageType)
        : m_ItemType(std::move(itemType)), m_CurrentAmount(currentAmount), m_UsageType(std::move(usageType)) {}
    std::string Name() const override { return "use_item"; }
    base::Json GetParams() const override;

private:
    std::string m_ItemType;
    int m_CurrentAmount;
    std::string m_UsageType;
};

class EndLevelDetail : public LevelDetail {
public:
    // The result is whatever text the caller gives, whereas GameOver works out a true or false
    // from the play group.
    explicit EndLevelDetail(std::string result) : m_Result(std::move(result)) {}
    std::string Name() const override { return "end_level_detail"; }
    base::Json GetParams() const override;

private:
    std::string m_Result;
};

// Takes nothing from the caller, so everything depends on when it is pushed. Once the play group
// and the board are gone, it reports a result of false and a move count of 0.
class GameOver : public ResultLevel {
public:
    std::string Name() const override { return "game_over"; }
    base::Json GetParams() const override;
};

class GoldOut : public GOLD_DETAIL {
public:
    // The amount is passed on as given. Only the event's name tells spending from earning, so no
    // sign is added.
    GoldOut(std::string position, int amount) : m_Position(std::move(position)), m_Amount(amount) {}
    std::string Name() const override { return "gold_out"; }
    base::Json GetParams() const override;

private:
    std::string m_Position;
    int m_Amount;
};

// Differs from GoldOut by its name and by the source, which goes out as an entry of its own beside
// the position.
class GoldIn : public GOLD_DETAIL {
public:
    GoldIn(std::string position, int amount, std::string source)
        : m_Position(std::move(position)), m_Amount(amount), m_Source(std::move(source)) {}
    std::string Name() const override { return "gold_in"; }
    base::Json GetParams() const override;

private:
    std::string m_Position;
    int m_Amount;
    std::string m_Source;
};

}  // namespace TrackingEvent
}  // namespace Kavri
