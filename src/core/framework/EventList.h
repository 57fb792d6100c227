// The names of the core's own events: saving, the game's flow and the services. A feature declares the names that only
// it raises and hears in an `*Events.h` of its own folder, in this namespace under its own name (`egg_craze/` has one);
// the names that the rest of the game raises for a feature to hear are in `core/framework/FeatureEvents.h`. A file
// includes the headers of the names it uses, so a new name rebuilds only those files.
#pragma once

#include <string_view>

namespace Kavri::EventList {

using Name = std::string_view;

inline constexpr Name NONE = "NONE";
/// Saves once, at the end of the frame.
inline constexpr Name SAVE_DATA = "SAVE_DATA";

namespace GamePlay {
inline constexpr Name APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
inline constexpr Name REAPPLY_AB_TEST = "GamePlay.REAPPLY_AB_TEST";
inline constexpr Name APPLY_AB_REMOTE = "GamePlay.APPLY_AB_REMOTE";
inline constexpr Name SPAWN_ALLY = "GamePlay.SPAWN_ALLY";
inline constexpr Name SPAWN_ENEMY = "GamePlay.SPAWN_ENEMY";
/// Switches to the scene "Game" first. p0: show the level's screen with its entry animation.
inline constexpr Name NEW_GAME = "GamePlay.NEW_GAME";
inline constexpr Name LEVEL_WIN = "GamePlay.LEVEL_WIN";
inline constexpr Name LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
inline constexpr Name LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
inline constexpr Name LEVEL_CONTINUE = "GamePlay.LEVEL_CONTINUE";
inline constexpr Name NEXT_TUTORIAL = "GamePlay.NEXT_TUTORIAL";
inline constexpr Name END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
/// Switches to the scene "Main" first. p0: after a win; p1: coming back from a level.
inline constexpr Name GO_MAIN = "GamePlay.GO_HOME";
inline constexpr Name SETUP_NEW_SCENE = "GamePlay.SETUP_NEW_SCENE";
inline constexpr Name SHOW_LOADING = "GamePlay.SHOW_LOADING";
inline constexpr Name ON_CHOOSE_TAB = "GamePlay.ON_CHOOSE_TAB";
/// p0: the ResourceType.
inline constexpr Name UPDATE_RESOURCE_UI = "GamePlay.UPDATE_RESOURCE_UI";
inline constexpr Name VIBRATION_RESOURCE_UI = "GamePlay.VIBRATION_RESOURCE_UI";
inline constexpr Name ON_SOUND_SETTING = "GamePlay.ON_SOUND_SETTING";
inline constexpr Name CHANGE_AVA = "GamePlay.CHANGE_AVA";
inline constexpr Name ON_REMOTE_CONFIG_LOADED = "Service.ON_REMOTE_CONFIG_LOADED";
}  // namespace GamePlay

namespace Service {
inline constexpr Name LOAD_SCENE = "Service.LOAD_SCENE";
inline constexpr Name INIT_DONE = "Service.INIT_DONE";
inline constexpr Name LOGIN_DONE = "Service.LOGIN_DONE";
inline constexpr Name FIREBASE_LOADED = "Service.FIREBASE_LOADED";
inline constexpr Name FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
inline constexpr Name INIT_AD_DONE = "Service.INIT_AD_DONE";
/// Every second of real time.
inline constexpr Name COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
inline constexpr Name REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
inline constexpr Name UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
inline constexpr Name SHOW_INTER_DONE = "Service.SHOW_INTER_DONE";
inline constexpr Name SHOW_REWARD = "Service.SHOW_REWARD";
/// p0: how many interstitials have been shown.
inline constexpr Name PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
inline constexpr Name ON_ADD_ANALYTIC_SAVE_DATA = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
}  // namespace Service

}  // namespace Kavri::EventList
