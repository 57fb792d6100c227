// How a feature takes part in the moments that the game's hubs share, without any hub knowing it by name.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/state/GameEnums.h"
#include "engine/ui/Layout.h"

namespace engine {
class Node;
}

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

using namespace engine;

class DataController;
struct EventParam;
struct Sample;
class HomeSteps;
class ScreenInGame;
class ScreenLevelWin;
class ScreenUI;

/// The two columns of icons on the home panel, each filled top to bottom in the order of the feature list.
struct HomeIcons {
    std::vector<Layout> left;
    std::vector<Layout> right;
};

/// What quitting or giving up the level being played would cost the player, as the quit and give-up popups show it.
struct LevelStake {
    /// The count that would be lost, and the next goal that it makes for ("3/5").
    int count = 0;
    int goal = 0;
};

/// A multiplier that quitting or giving up the level being played would lose, as the quit and give-up popups show it:
/// a bar of `topStep` steps that stands at `step` − 1 and drains to 0.
struct LevelMultiplier {
    int step = 0;
    int topStep = 1;
    /// The multiplier shown at a point of the bar.
    std::function<int(int point)> shownAt;
};

/// A meter that a feature shows on the in-level screen, at its left side under the board's shelf; the meters of
/// several features stand side by side.
struct LevelMeter {
    /// Its parts, built with the screen, which places them and pops them in with its own.
    std::function<Layout()> build;
    /// In canvas units: the board keeps this much room clear of tubes where it shows.
    Vec2 size;
    /// Whether it shows in the level being played; a tutorial never shows it.
    std::function<bool()> shows;
};

/// One feature of the game: its icons at home, its steps in the home chain, what it does as a level starts and ends,
/// its strips on the win and lose screens, its controllers and its saved records. Every operation does nothing unless
/// the feature overrides it. The features are listed once, in app/Features.cpp, in the order that their controllers
/// hear events; every hub walks that list in that order.
class Feature {
public:
    virtual ~Feature() = default;

    // ---- The home screen
    /// Adds its icons to the home panel's columns, as the home screen is built.
    virtual void BuildHomeIcons(HomeIcons& /*icons*/) {}
    /// Brings its icons under `home` up to date: on every show of the home screen and whenever the chain asks.
    virtual void CheckHomeIcons(Node& /*home*/) {}
    /// Brings its offers' icons up to date; only a show of the home screen does, not the chain.
    virtual void CheckOfferIcons(Node& /*home*/) {}
    /// Names its steps of the home chain; app/Features.cpp gives the order in which a pass takes them.
    virtual void AddHomeSteps(HomeSteps& /*steps*/) {}
    /// Its panel for this tab of the home screen, when it has one.
    virtual std::optional<Layout> BuildTabPanel(TabType /*tab*/) { return std::nullopt; }
    /// A tab of the home screen's bar was chosen; `home` is the home screen.
    virtual void OnTabChosen(TabType /*tab*/, ScreenUI& /*home*/) {}
    /// A tab that the feature wants chosen just after the bar's first choice at home; taking it clears the want.
    virtual std::optional<TabType> TakeTabToOpen() { return std::nullopt; }
    /// Whether the bar's tab of this type wears a badge; `isRaised` when it is the chosen tab.
    virtual bool IsTabDue(TabType /*tab*/, bool /*isRaised*/) { return false; }
    /// Dresses the home screen's scenery under `home` in the background of that index, which the player chose.
    virtual void ShowHomeBackground(Node& /*home*/, int /*idBG*/) {}
    /// The home screen shows, before its chain starts: a pending deep link, a popup due at once.
    virtual void OnHomeShowing() {}
    /// The home screen has shown and refreshed its icons: one-shot effects on them, results that wait there.
    virtual void OnHomeShown() {}
    /// A pass of the chain begins; `popups` are those that it may open.
    virtual void OnHomePassStart(const std::vector<Ref<ScreenUI>>& /*popups*/) {}
    /// The pass is over and the home screen's show is done: what waited for every popup of the pass may come.
    virtual void OnHomePassDone() {}

    // ---- The run
    /// The game starts, once the player's record is read and before its own start of a run, which forgets a level
    /// left unfinished.
    virtual void OnGameStart() {}
    /// A deep link came in after the install.
    virtual void OnDeepLink(std::string_view /*url*/) {}
    /// Whether its home icon now asks the player to join it, so that other icons keep their hints back.
    virtual bool IsAskingToJoin() { return false; }

    // ---- A level, as the game controller books it
    /// A level starts, normal or daily.
    virtual void OnLevelStart() {}
    /// A normal level ends, won (a skip included) or lost, after the game controller's own books; on a win the
    /// player's level has risen already.
    virtual void OnGameOver(bool /*isVictory*/) {}
    /// A daily challenge's level ends.
    virtual void OnDailyChallengeOver(bool /*isVictory*/) {}
    /// The player pays to play on after a loss.
    virtual void OnLevelContinue() {}
    /// Introduces the animal that waits in the level's giant tube, and calls `greet` as the introduction closes; false
    /// when it has no introduction.
    virtual bool IntroduceRescue(int /*propIndex*/, const Action& /*greet*/) { return false; }
    /// The player arrives home, from a level or at start-up; true when the feature has taken over the arrival. Every
    /// feature hears it.
    virtual bool OnGoHome(const EventParam& /*param*/) { return false; }
    /// A tube of a normal level is completed; true when the feature gave something for it that an undo takes back.
    virtual bool OnTubeCompleted() { return false; }
    /// What a completed tube was given has flown to its counter.
    virtual void OnTubeRewardLanded() {}
    /// An undo takes back a completed tube that was given something.
    virtual void OnTubeUndone() {}
    /// The in-level screen shows a new level, or its features' parts are to be brought up to date.
    virtual void OnLevelScreenShown(ScreenInGame& /*screen*/) {}
    /// Shows something before the win screen, and then calls `showWin`; false when it has nothing to show. The first
    /// feature that answers true has the win screen wait for it.
    virtual bool PresentWin(const Action& /*showWin*/) { return false; }
    /// Whether the win screen should go home rather than on to the next level.
    virtual bool IsNeedToGoHome() { return false; }
    /// Opens the shop's gold for a player short of it, keeping the gold panel up when `keepsGoldPanel`; false when
    /// the feature sells no gold.
    virtual bool OpenGoldShop(bool /*keepsGoldPanel*/) { return false; }

    // ---- The win and lose screens
    /// Adds its strips to the win screen as the screen is built, each docked at its own place and hidden.
    virtual void BuildWinStrips(std::vector<Layout>& /*strips*/) {}
    /// The win screen has shown, before its reward step.
    virtual void OnWinScreenShown(ScreenLevelWin& /*screen*/) {}
    /// Its strips on the win screen come in, with the reward.
    virtual void ShowWinStrips(ScreenLevelWin& /*screen*/) {}
    /// The lose screen has shown.
    virtual void OnLoseScreenShown() {}
    /// Its strips on the give-up popup come in, on or around the popup's `card`; `isFail` for the layouts that end
    /// the level.
    virtual void ShowGiveUpStrips(Node& /*card*/, bool /*isFail*/) {}

    // ---- Receivers and records
    /// Its controllers, to be placed in the dispatch order at the feature's place in the list.
    virtual void AddControllers(std::vector<Layout>& /*controllers*/) {}
    /// Its records that every save writes, once the player's record is read.
    virtual void AddSaveObjects(DataController& /*data*/) {}
    /// Its screens' samples, for the driver's `show` and the gallery.
    virtual void AddSamples(std::vector<Sample>& /*samples*/) {}

    // ---- In the level
    /// Adds its meters to those of the in-level screen.
    virtual void AddLevelMeters(std::vector<LevelMeter>& /*meters*/) {}
    /// What it would take from a player who quits or gives up the level being played; nothing when it takes nothing.
    /// The first feature that answers is the one shown.
    virtual std::optional<LevelStake> StakeInLevel() { return std::nullopt; }
    /// The multiplier that quitting or giving up the level being played would lose; none when it has none above its
    /// first step. Asked only while no feature puts a count at stake.
    virtual std::optional<LevelMultiplier> MultiplierInLevel() { return std::nullopt; }
    /// The player quits the level being played, from its settings or, `isFromLoseScreen`, by leaving the lose
    /// screen: what was at stake is lost.
    virtual void OnLevelQuit(bool /*isFromLoseScreen*/) {}
    /// The remote records are read at start-up: it reads those that belong to it.
    virtual void ReadRemoteRecords() {}
    /// A rewarded ad has been watched to its end, before its reward is given.
    virtual void OnRewardedAdWatched() {}

    // ---- The testers' tools
    /// Adds its entries to the testers' panel, once, at the start of the run and after the game's own.
    virtual void AddCheatCodes(_KavriModules::CheatCode& /*panel*/) {}
    /// A tester pressed this desktop key (by its SDL name, "T") outside the panel; true when the feature acted on it.
    virtual bool OnCheatKey(std::string_view /*key*/) { return false; }
};

}  // namespace Kavri
