/*
 * Checks the leaderboard settings and answers lookups on them. Validate tests reward coverage
 * through GetWeeklyRewardBundle, so the check and the rewards paid follow one rule. The ascending
 * order that it demands of trophyPerDays is what GetFakeTrophyEarn relies on. Two lookups return
 * pointers into the config's own vectors, which hold only while those vectors stay unchanged.
 */
#include "leaderboards/LeaderboardConfigV2.h"

#include <algorithm>

#include "core/state/ConfigChecks.h"
#include "core/util/RandomHelper.h"
#include "core/util/Utils.h"

namespace Kavri {
namespace {

/// The places whose rows show a chest and its preview.
constexpr int kRewardedPlaces = 10;

// A type missing from this list makes Validate reject a bundle that gives it.
bool HasPreview(ResourceType type) {
    using enum ResourceType;
    return type == Gold || type == Undo || type == Shuffle || type == AddTube || type == UnlimitedLive || type == Key;
}

}  // namespace

void LeaderboardConfigV2::Validate() const {
    RequirePositive(levelUnlock, "levelUnlock");
    base::Require(std::ssize(names) >= kBots, "names", "must name the league's 199 bots");
    base::Require(trophyInitMin >= 0 && trophyInitMin <= trophyInitMax, "trophyInitMin",
                  "must be from 0 up to trophyInitMax");
    base::Require(!trophyPerDays.empty() && trophyPerDays.front().positionMin == 0, "trophyPerDays",
                  "must start at positionMin 0");
    // Equal starts are refused too, since GetFakeTrophyEarn would never reach the earlier of two
    // such rows.
    for (size_t i = 0; i < trophyPerDays.size(); ++i) {
        const FakeTrophyPerDay& day = trophyPerDays[i];
        base::Require(i == 0 || day.positionMin > trophyPerDays[i - 1].positionMin, "trophyPerDays",
                      "must ascend by positionMin");
        base::Require(day.trophyMin >= 0 && day.trophyMin <= day.trophyMax, "trophyPerDays",
                      "must have trophyMin from 0 up to trophyMax");
    }
    // Finds gaps between bundles: with 0 to 2 and 4 to 9, place 3 fails. Overlaps pass, and the
    // earlier bundle in the list wins.
    for (int place = 0; place < kRewardedPlaces; ++place) {
        base::Require(GetWeeklyRewardBundle(place) != nullptr, "weeklyRewardBundles", "must cover the places 0 to 9");
    }
    for (const LeaderboardRewardBundle& bundle : weeklyRewardBundles) {
        base::Require(bundle.positionMin <= bundle.positionMax, "weeklyRewardBundles",
                      "must have positionMin at most positionMax");
        for (const LeaderboardResourceReward& reward : bundle.rewards) {
            base::Require(HasPreview(reward.type), "weeklyRewardBundles", "must give only what a row can preview");
            base::Require(reward.count > 0, "weeklyRewardBundles", "must give counts above 0");
        }
    }
    RequirePositive(worldDisplayCount, "worldDisplayCount");
    RequirePositive(countryDisplayCount, "countryDisplayCount");
    RequirePositive(weeklyDisplayCount, "weeklyDisplayCount");
    RequirePositive(getLeaderboardCooldown, "getLeaderboardCooldown");
    base::Require(submitScoreCooldown >= 0, "submitScoreCooldown", "must not be below 0");
    RequirePositive(maxUserInLeaderBoard, "maxUserInLeaderBoard");
}

std::vector<std::string> LeaderboardConfigV2::GetRandomNames(int count) const {
    // The clamp keeps the range inside `names`: -1 picks none, and 500 out of 200 names picks 200.
    // Shuffling a copy leaves the configured order alone.
    std::vector<std::string> picked(names.begin(), names.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(names)));
    Utils::Shuffle(picked);
    return picked;
}

const LeaderboardRewardBundle* LeaderboardConfigV2::GetWeeklyRewardBundle(int position) const {
    const auto found = std::ranges::find_if(weeklyRewardBundles, [position](const LeaderboardRewardBundle& bundle) {
        return bundle.positionMin <= position && position <= bundle.positionMax;
    });
    return found == weeklyRewardBundles.end() ? nullptr : &*found;
}

int LeaderboardConfigV2::GetFakeTrophyEarn(int position) const {
    // Scans from the highest start down: with rows from 0, 10 and 50, place 12 skips 50 and draws
    // from the row at 10.
    for (auto day = trophyPerDays.rbegin(); day != trophyPerDays.rend(); ++day) {
        if (day->positionMin <= position) return RandomHelper::Range(day->trophyMin, day->trophyMax);
    }
    return 0;
}

const FakeLeaderboard::NationalData* LeaderboardConfigV2::NationalByID(int id) const {
    // Matches the entry's `index` field, not its place in the list.
    const auto found = std::ranges::find(nationals, id, &FakeLeaderboard::NationalData::index);
    return found == nationals.end() ? nullptr : &*found;
}

}  // namespace Kavri
