/*
 * Builds the player's starting row for a simulated board, with the country found from the device
 * language.
 */
#include "leaderboards/LeaderboardRecords.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

constexpr int kWelcomeTrophies = 40;

/// In the order of their country ids. Chinese comes in several spellings, so these are prefixes.
constexpr std::string_view kLanguages[] = {"English",  "Arabic",  "Portuguese", "Spanish",
                                           "Japanese", "Chinese", "Korean",     "Vietnamese"};

}  // namespace

FakeLeaderboardUserData::FakeLeaderboardUserData(bool isMyUser) : isMe(isMyUser) {
    if (!isMyUser) return;
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    name = player.playerInfo.name;
    nationalID = CountryIdOfLanguage(platform::TheDevice().info.language);
    // The exchange reads the flag and sets it at once, so a later row starts at 0. A magic
    // streak's row can use up the gift too.
    if (!std::exchange(player.isFirstUnlockLeaderBoard, true)) trophy = trophyWeekly = kWelcomeTrophies;
}

int CountryIdOfLanguage(std::string_view language) {
    for (int id = 0; id < std::ssize(kLanguages); ++id) {
        // "ChineseSimplified" matches "Chinese" and gives 5.
        if (language.starts_with(kLanguages[id])) return id;
    }
    return 0;
}

}  // namespace Kavri
