// The names that the rest of the game raises for one feature to hear: the wallet, the tube, the helpers, the shop and
// the game's flow count the daily tasks' progress, the board gives the gift box its points, and rewards hand out cards.
// Their raisers include this header and never the feature's own.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList {

namespace GamePlay {
/// p0: the tube whose colour was bagged.
inline constexpr Name GIFTBOX_ADD_POINT = "GamePlay.GIFTBOX_ADD_POINT";
}  // namespace GamePlay

/// Each counts 1 and carries nothing, but for EARN_GOLD, SPEND_GOLD, CLEAR_HIDDEN_BOTTLE, PLAY_MINUTES and
/// COLLECT_CARD, whose p0 is the amount.
namespace DailyTask {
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

namespace Collection {
/// p0: how many; p1: the source's name; p2: an Action for when the popup closes.
inline constexpr Name GET_CARD = "Collection.GET_CARD";
}  // namespace Collection

}  // namespace Kavri::EventList
