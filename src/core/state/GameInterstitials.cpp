// The pace of interstitials: taking in the remote timing records, and answering for today.
#include <limits>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/RemoteValue.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

// Without remote timing.
constexpr float kDefaultCoolDown = 30;
constexpr int kDefaultStartLevel = 30;

// The largest float stands for a cool-down that no elapsed time outlasts.
constexpr float kNever = std::numeric_limits<float>::max();

// The comparison is strict: at exactly dateFirstTime plus the days the answer is still false.
bool IsInstalledLongerThan(int days) {
    return Pool::Get<PlayerSecret>().dateFirstTime.AddDays(days) < engine::Time::Now();
}

// Picks one of three values by the age of the install: 12 hours gives day0, 30 hours day1 and 50
// hours later. The arguments are evaluated before the choice, so those for the other days are
// computed too.
template <class T>
T ForToday(const Game& game, T day0, T day1, T later) {
    // An install older than two days is also older than one, so isD1 holds for it as well. Testing
    // isD1 first would never reach the later value.
    if (game.isD2()) return later;
    return game.isD1() ? day1 : day0;
}

// Without remote timing the day plays no part, and the start level is the same for each placement.
int StartLevel(const Game& game, int day0, int day1, int later) {
    return game.isHaveRemoteSFA ? ForToday(game, day0, day1, later) : kDefaultStartLevel;
}

/// Unlike the general cool-down, a placement's remote values hold even during the start delay.
float PlacementCoolDown(const Game& game, float day0, float day1, float later) {
    if (game.isHaveRemoteSFA) return ForToday(game, day0, day1, later);
    return game.isDelayActiveSFA() ? kNever : kDefaultCoolDown;
}

/// The record with the levels at which the cool-down changes, in the versions that have two steps.
std::optional<TwoStepTiming> TwoStepRecord(const Game& game) {
    // Gives only the levels at which the delay changes; the delays themselves are read from the
    // fields that CopyTwoStepTiming filled. Both have to come from the same version, or the steps
    // would switch at another record's levels.
    if (game.isSFAver == 6) return Pool::Get<RemoteValue>().sfaV6;
    if (game.isSFAver == 7) return Pool::Get<PlayerSecret>().sfaConfigv7.value_or(GameRemoteConfigV7());
    return std::nullopt;
}

}  // namespace

// An absent record leaves the earlier values in place. One that does not ask to be applied still
// has its numbers copied, but the getters use them only while isHaveRemoteSFA is set, and this
// method never clears that flag.
void Game::LoadDataGameRemoteConfig(const std::optional<GameRemoteConfig>& timing) {
    if (!timing) return;
    if (timing->ShouldApplyDefault()) isHaveRemoteSFA = true;
    timeDelayFullAdsD0 = timing->delay_d0;
    timeDelayFullAdsD1 = timing->delay_d1;
    timeDelayFullAdsD2 = timing->delay_d2;
    SFALevelD0 = timing->lv_sfa_d0;
    SFALevelD1 = timing->lv_sfa_d1;
    SFALevelD2 = timing->lv_sfa_d2;
}

// Leaves isSFAver as it is; the two delays per day count only while that is 6 or 7, and otherwise
// the single delays do.
void Game::LoadDataGameRemoteConfig(const std::optional<SFARemoteV6>& timing) {
    if (!timing) return;
    if (timing->is_apply_default == 1) isHaveRemoteSFA = true;
    CopyTwoStepTiming(*timing);
}

void Game::LoadDataGameRemoteConfigV7(const std::optional<GameRemoteConfigV7>& timing) {
    // Stricter than the other loaders: a record that is not to be applied changes nothing, not
    // even the stored numbers.
    if (!timing || timing->is_apply_default != 1) return;
    // Makes TwoStepRecord take its change levels from the player's version 7 record, to match the
    // delays copied next.
    isSFAver = 7;
    CopyTwoStepTiming(*timing);
}

// The first two days have a delay before and after the change level, later days just one. The
// change levels are not copied, because TwoStepRecord looks them up at each call.
void Game::CopyTwoStepTiming(const TwoStepTiming& timing) {
    timeDelayFullAdsD0_1 = timing.delay_d0_1;
    timeDelayFullAdsD0_2 = timing.delay_d0_2;
    timeDelayFullAdsD1_1 = timing.delay_d1_1;
    timeDelayFullAdsD1_2 = timing.delay_d1_2;
    timeDelayFullAdsD2 = timing.delay_d2;
    SFALevelD0 = timing.lv_sfa_d0;
    SFALevelD1 = timing.lv_sfa_d1;
    SFALevelD2 = timing.lv_sfa_d2;
}

// Fills the values for continue, retry and quit only. It does not set isHaveRemoteSFA, so they
// stay unused until that flag is set.
void Game::LoadDataGameRemoteConfigV5(const std::optional<GameRemoteConfigV5>& timing) {
    if (!timing) return;
    timeDelayFullAdsContinueD0 = timing->cd_continue_d0;
    SFALevelContinueD0 = timing->lv_sfa_continue_d0;
    timeDelayFullAdsContinueD1 = timing->cd_continue_d1;
    SFALevelContinueD1 = timing->lv_sfa_continue_d1;
    timeDelayFullAdsContinueD2 = timing->cd_continue_d2;
    SFALevelContinueD2 = timing->lv_sfa_continue_d2;
    timeDelayFullAdsRetryD0 = timing->cd_retry_d0;
    SFALevelRetryD0 = timing->lv_sfa_retry_d0;
    timeDelayFullAdsRetryD1 = timing->cd_retry_d1;
    SFALevelRetryD1 = timing->lv_sfa_retry_d1;
    timeDelayFullAdsRetryD2 = timing->cd_retry_d2;
    SFALevelRetryD2 = timing->lv_sfa_retry_d2;
    timeDelayFullAdsQuitD0 = timing->cd_quit_d0;
    SFALevelQuitD0 = timing->lv_sfa_quit_d0;
    timeDelayFullAdsQuitD1 = timing->cd_quit_d1;
    SFALevelQuitD1 = timing->lv_sfa_quit_d1;
    timeDelayFullAdsQuitD2 = timing->cd_quit_d2;
    SFALevelQuitD2 = timing->lv_sfa_quit_d2;
}

// Stays true after the second day too, so code that needs exactly one day must test isD2 first, as
// ForToday does.
bool Game::isD1() const {
    return IsInstalledLongerThan(1);
}

bool Game::isD2() const {
    return IsInstalledLongerThan(2);
}

bool Game::isDelayActiveSFA() const {
    // Play time equal to the limit still counts as within the delay.
    return Pool::Get<PlayerSecret>().GetTotalPlayTime() <= timeDelayActiveSfa;
}

// The start delay comes first and overrides even remote values; next comes the default when there
// is no remote timing, and only then the choice by day.
float Game::timeDelayFullAds() const {
    if (isDelayActiveSFA()) return kNever;
    if (!isHaveRemoteSFA) return kDefaultCoolDown;
    return ForToday(*this, TimeDelayFullAdsD0(), TimeDelayFullAdsD1(), timeDelayFullAdsD2);
}

float Game::TimeDelayFullAdsD0() const {
    const auto record = TwoStepRecord(*this);
    if (!record) return timeDelayFullAdsD0;
    // The change level itself still has the first delay: with lv_sfa_d0_change_cd at 20, a
    // levelTracking of 20 gives timeDelayFullAdsD0_1 and 21 gives timeDelayFullAdsD0_2.
    return Pool::Get<PlayerSecret>().levelTracking > record->lv_sfa_d0_change_cd ? timeDelayFullAdsD0_2
                                                                                 : timeDelayFullAdsD0_1;
}

float Game::TimeDelayFullAdsD1() const {
    const auto record = TwoStepRecord(*this);
    if (!record) return timeDelayFullAdsD1;
    return Pool::Get<PlayerSecret>().levelTracking > record->lv_sfa_d1_change_cd ? timeDelayFullAdsD1_2
                                                                                 : timeDelayFullAdsD1_1;
}

// Placements have one delay per day and no change level, so isSFAver does not matter here.
float Game::timeDelayFullAdsContinue() const {
    return PlacementCoolDown(*this, timeDelayFullAdsContinueD0, timeDelayFullAdsContinueD1, timeDelayFullAdsContinueD2);
}

float Game::timeDelayFullAdsRetry() const {
    return PlacementCoolDown(*this, timeDelayFullAdsRetryD0, timeDelayFullAdsRetryD1, timeDelayFullAdsRetryD2);
}

float Game::timeDelayFullAdsQuit() const {
    return PlacementCoolDown(*this, timeDelayFullAdsQuitD0, timeDelayFullAdsQuitD1, timeDelayFullAdsQuitD2);
}

int Game::SFALevel() const {
    return StartLevel(*this, SFALevelD0, SFALevelD1, SFALevelD2);
}

int Game::SFALevelContinue() const {
    return StartLevel(*this, SFALevelContinueD0, SFALevelContinueD1, SFALevelContinueD2);
}

int Game::SFALevelRetry() const {
    return StartLevel(*this, SFALevelRetryD0, SFALevelRetryD1, SFALevelRetryD2);
}

int Game::SFALevelQuit() const {
    return StartLevel(*this, SFALevelQuitD0, SFALevelQuitD1, SFALevelQuitD2);
}

}  // namespace Kavri
