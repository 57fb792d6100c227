// The names of the bus's events and of Observer's notices.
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
inline constexpr Name GIFTBOX_ADD_POINT = "GamePlay.GIFTBOX_ADD_POINT";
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

namespace DailyTask {
inline constexpr Name UPDATE_NOTI = "DailyTask.UPDATE_NOTI";
inline constexpr Name MARK_POPUP_OPENED = "DailyTask.MARK_POPUP_OPENED";
inline constexpr Name ADD_PROGRESS_WIN = "DailyTask.ADD_PROGRESS_WIN";
inline constexpr Name ADD_PROGRESS_TUBE = "DailyTask.ADD_PROGRESS_TUBE";
inline constexpr Name ADD_PROGRESS_BREAK_ICE = "DailyTask.ADD_PROGRESS_BREAK_ICE";
inline constexpr Name ADD_PROGRESS_HELP = "DailyTask.ADD_PROGRESS_HELP";
inline constexpr Name ADD_PROGRESS_WIN_FIRST_TIME = "DailyTask.ADD_PROGRESS_WIN_FIRST_TIME";
inline constexpr Name ADD_PROGRESS_WATCH_ADS = "DailyTask.ADD_PROGRESS_WATCH_ADS";
inline constexpr Name ADD_PROGRESS_COVER_TUBE = "DailyTask.ADD_PROGRESS_COVER_TUBE";
inline constexpr Name ADD_PROGRESS_LOGIN = "DailyTask.ADD_PROGRESS_LOGIN";
inline constexpr Name ADD_PROGRESS_COMPLETE_LVL = "DailyTask.ADD_PROGRESS_COMPLETE_LVL";
inline constexpr Name ADD_PROGRESS_SPEND_GOLD = "DailyTask.ADD_PROGRESS_SPEND_GOLD";
inline constexpr Name ADD_PROGRESS_USE_ADD_TUBE = "DailyTask.ADD_PROGRESS_USE_ADD_TUBE";
inline constexpr Name ADD_PROGRESS_USE_UNDO = "DailyTask.ADD_PROGRESS_USE_UNDO";
inline constexpr Name ADD_PROGRESS_USE_SHUFFLE = "DailyTask.ADD_PROGRESS_USE_SHUFFLE";
inline constexpr Name ADD_PROGRESS_COMPLETE_DAILY_CHALLENGE = "DailyTask.ADD_PROGRESS_COMPLETE_DAILY_CHALLENGE";
inline constexpr Name ADD_PROGRESS_WIN_HARD = "DailyTask.ADD_PROGRESS_WIN_HARD";
inline constexpr Name ADD_PROGRESS_CLEAR_HIDDEN_BOTTLE = "DailyTask.ADD_PROGRESS_CLEAR_HIDDEN_BOTTLE";
inline constexpr Name ADD_PROGRESS_EARN_GOLD = "DailyTask.ADD_PROGRESS_EARN_GOLD";
inline constexpr Name ADD_PROGRESS_PLAY_MINUTES = "DailyTask.ADD_PROGRESS_PLAY_MINUTES";
inline constexpr Name ADD_PROGRESS_MAKE_PURCHASE = "DailyTask.ADD_PROGRESS_MAKE_PURCHASE";
inline constexpr Name ADD_PROGRESS_BUY_IN_SHOP = "DailyTask.ADD_PROGRESS_BUY_IN_SHOP";
inline constexpr Name ADD_PROGRESS_COLLECT_CARD = "DailyTask.ADD_PROGRESS_COLLECT_CARD";
}  // namespace DailyTask

namespace LuckyWheel {
inline constexpr Name UPDATE_UI = "LuckyWheel.UPDATE_UI";
inline constexpr Name JOIN_EVENT = "LuckyWheel.JOIN_EVENT";
inline constexpr Name ENERGY_CHANGED = "LuckyWheel.ENERGY_CHANGED";
inline constexpr Name SPIN_RESULT = "LuckyWheel.SPIN_RESULT";
inline constexpr Name CHEST_COMPLETED = "LuckyWheel.CHEST_COMPLETED";
inline constexpr Name EVENT_FINISHED = "LuckyWheel.EVENT_FINISHED";
}  // namespace LuckyWheel

namespace EggCraze {
inline constexpr Name GET_DOUBLE_TICKETS = "EggCraze.GET_DOUBLE_TICKETS";
inline constexpr Name UPDATE_UI = "EggCraze.UPDATE_UI";
inline constexpr Name UPDATE_TICKET = "EggCraze.UPDATE_TICKET";
inline constexpr Name JOIN_EVENT = "EggCraze.JOIN_EVENT";
inline constexpr Name SUBMIT_PLACEMENT = "EggCraze.SUBMIT_PLACEMENT";
inline constexpr Name SHOW_NOT_ENOUGH_TICKET = "EggCraze.SHOW_NOT_ENOUGH_TICKET";
inline constexpr Name SHOW_NOTIFICATION = "EggCraze.SHOW_NOTIFICATION";
inline constexpr Name PLAY_MILESTONE_REWARD_ANIM = "EggCraze.PLAY_MILESTONE_REWARD_ANIM";
inline constexpr Name MILESTONE_REWARD_ANIM_DONE = "EggCraze.MILESTONE_REWARD_ANIM_DONE";
}  // namespace EggCraze

namespace SummerOcean {
inline constexpr Name JOIN_EVENT = "SummerOcean.JOIN_EVENT";
inline constexpr Name UPDATE_UI = "SummerOcean.UPDATE_UI";
inline constexpr Name UPDATE_SHOVEL = "SummerOcean.UPDATE_SHOVEL";
inline constexpr Name GET_DOUBLE_SHOVEL = "SummerOcean.GET_DOUBLE_SHOVEL";
inline constexpr Name CELL_OPENED = "SummerOcean.CELL_OPENED";
inline constexpr Name STAGE_COMPLETED = "SummerOcean.STAGE_COMPLETED";
inline constexpr Name INVALID_SHAPE_MOVE = "SummerOcean.INVALID_SHAPE_MOVE";
}  // namespace SummerOcean

namespace Leaderboard {
inline constexpr Name SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
inline constexpr Name LOAD_DATA_FROM_SERVER = "Leaderboard.LOAD_DATA_FROM_SERVER";
inline constexpr Name PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";
}  // namespace Leaderboard

namespace Collection {
/// p0: how many; p1: the source's name; p2: an Action for when the popup closes.
inline constexpr Name GET_CARD = "Collection.GET_CARD";
}  // namespace Collection

}  // namespace Kavri::EventList
