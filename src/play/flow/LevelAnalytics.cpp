#include "play/flow/LevelAnalytics.h"

#include "base/Json.h"
#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "play/board/InGameGroup.h"
#include "services/hub/ServicesController.h"

namespace Kavri::LevelAnalytics {

namespace {

bool IsDailyChallenge() {
    return IDataExt::Game().gameMode == GameMode::DailyChallenge;
}

/// The entries that every level event starts with.
base::Json LevelEntries(bool namesDailyLevel = false) {
    base::Json entries;
    entries.Set("level", IDataExt::PlayerData().levelTracking);
    entries.Set("level_dailychallenge",
                namesDailyLevel && IsDailyChallenge() ? IDataExt::Game().levelDailyChallengeName : std::string());
    return entries;
}

int CurrentGold() {
    return IDataExt::PlayerData().hybridData.Peek(ResourceType::Gold);
}

int MoveCount() {
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    return level ? level->moveCount : 0;
}

void Push(std::string_view name, base::Json entries) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(name, 1, entries);
}

}  // namespace

void ClickButton(std::string_view buttonName) {
    base::Json entries = LevelEntries(true);
    entries.Set("btn_name", buttonName);
    Push("click_btn", std::move(entries));
}

void GoldOut(std::string_view position, int amount) {
    base::Json entries = LevelEntries();
    entries.Set("current_gold", CurrentGold());
    entries.Set("position", position);
    entries.Set("amount", amount);
    Push("gold_out", std::move(entries));
}

void GoldIn(std::string_view position, int amount, std::string_view source) {
    base::Json entries = LevelEntries();
    entries.Set("current_gold", CurrentGold());
    entries.Set("position", position);
    entries.Set("amount", amount);
    entries.Set("source", source);
    Push("gold_in", std::move(entries));
}

void SRApostition(std::string_view placement) {
    base::Json entries = LevelEntries(true);
    entries.Set("position", placement);
    Push("sra_position", std::move(entries));
}

void SFApostition(std::string_view placement) {
    base::Json entries = LevelEntries(true);
    entries.Set("position", placement);
    Push("sfa_position", std::move(entries));
}

void UsedItem(std::string_view itemType, int currentAmount, std::string_view usageType) {
    base::Json entries = LevelEntries();
    entries.Set("item_type", itemType);
    entries.Set("current_amount", currentAmount);
    entries.Set("usage_type", usageType);
    Push("use_item", std::move(entries));
}

void UseProp() {
    Push("use_prop", {});
}

void EndLevelDetail(std::string_view result) {
    base::Json entries = LevelEntries();
    entries.Set("result", result);
    entries.Set("type", Game::GetCurrentModePlay());
    entries.Set("time", IDataExt::Game().TimeFinishLevel());
    entries.Set("count_reward", std::to_string(IDataExt::PlayerData().countRAinLevel));
    entries.Set("action", MoveCount());
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    entries.Set("level_challenge", play ? play->currentLevelDailyChallenge : 0);
    Push("end_level_detail", std::move(entries));
}

void ClickBtnNext() {
    Push("click_btn_next", LevelEntries());
}

}  // namespace Kavri::LevelAnalytics
