// The analytics events of a level's flow, pushed as their tracking events. Every one carries the level
// being played, and in the daily challenge the name of its level.
#pragma once

#include <string_view>

namespace Kavri::LevelAnalytics {

void ClickButton(std::string_view buttonName);
/// Gold spent: what it paid for, and how much.
void GoldOut(std::string_view position, int amount);
/// Gold earned: where from, how much, and "Free" or "SRA".
void GoldIn(std::string_view position, int amount, std::string_view source);
/// A rewarded ad has paid, at that placement.
void SRApostition(std::string_view placement);
/// An interstitial's placement.
void SFApostition(std::string_view placement);
/// A helper used: its kind, the stock held before, and "in_pool", "gold" or "sra".
void UsedItem(std::string_view itemType, int currentAmount, std::string_view usageType);
void UseProp();
/// "win", "lose" or "replay".
void EndLevelDetail(std::string_view result);
void ClickBtnNext();
/// The first level's lesson has been followed to its end.
void CompleteTutorial();
/// One chunk of the level's pours, as "from-to," entries, and the number of chunks sent before it in this level.
void DataMoveBottle(std::string_view dataMove, int pathIndex);

}  // namespace Kavri::LevelAnalytics
