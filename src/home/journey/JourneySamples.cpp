// The journey's popup, album, win strip and icon, and the home screen in each of its backgrounds.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyEndGame.h"
#include "home/journey/JourneyRecord.h"
#include "home/journey/PopupJourney.h"
#include "home/journey/PopupJourney_Album.h"
#include "home/main/ScreenMain.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

/// Every reward level up to `level` collected but those from `dueFrom` on.
void Collected(int level, int dueFrom) {
    PlayerSecret& player = IDataExt::PlayerData();
    // Set before the list is read below, since ListLevelHasReward() extends the track according to
    // the player's level.
    player.level = level;
    JourneyRecord& record = PlayerPart<JourneyRecord>();
    // Cleared so that a sample does not inherit what an earlier one collected.
    record.lstJourneyRewardStreakCollected.clear();
    for (const int reward : JourneyConfig::Current().ListLevelHasReward()) {
        // Levels below `dueFrom` are marked as collected, and those from it up to `level` stay
        // due. A `dueFrom` above `level` therefore leaves nothing due.
        if (reward < dueFrom && reward <= level) record.AddLevelJourneyStreakCollected(reward);
    }
}

/// The player's level for a sample.
Action AtLevel(int level) {
    // Captures the level by value, since the action runs after this function has returned.
    return [level] { IDataExt::PlayerData().level = level; };
}

}  // namespace

void AddJourneySamples(Samples& samples) {
    samples.push_back({"PopupJourney", Stage::Home,
                       [] {
                           // 1000 lies above the player's level, so all rewards reached are
                           // collected and the popup opens with none waiting.
                           Collected(47, 1000);
                           Screen<PopupJourney>()->Show();
                       },
                       AtLevel(47), 1, true});
    samples.push_back({"PopupJourney.Unlock", Stage::Home,
                       [] {
                           // Leaves level 30 itself due, if the track has a reward there, for the
                           // popup to unlock.
                           Collected(30, 30);
                           Screen<PopupJourney>()->Show();
                       },
                       AtLevel(30), 1.2f, true});
    samples.push_back({"PopupJourney_Album", Stage::Home,
                       [] {
                           Collected(75, 1000);
                           // An index counted from 0, so this is the background with id 2.
                           IDataExt::PlayerData().idBgUsed = 1;
                           const Ref<PopupJourney> popup = Screen<PopupJourney>();
                           popup->Show();
                           // The album is filled from the popup's own list of background rows, so
                           // the popup has to be there first.
                           popup->album->Init(popup->rewardsHasBg);
                           popup->album->SetActive(true);
                       },
                       AtLevel(75), 1, true});
    samples.push_back({"JourneyEndGame", Stage::Home,
                       [] {
                           Collected(30, 30);
                           Ref<JourneyEndGame> block;
                           // `block` is empty until Exhibit() has built the layout, so Init() can
                           // only be called after it.
                           Gallery::Exhibit(Make<JourneyEndGame>().Bind(block));
                           // Shows the step from level 29 to 30, with the reward's flight if 30 is
                           // a reward level.
                           block->Init();
                       },
                       AtLevel(30), 1.5f});
    samples.push_back({"JourneyHomeIcon", Stage::Home,
                       [] {
                           // Rewards from 45 to 47 stay due, so the icon wears its dot if the
                           // track has one there.
                           Collected(47, 45);
                           Ref<JourneyHomeIcon> icon;
                           Gallery::Exhibit(Make<JourneyHomeIcon>().Scale(2).Bind(icon));
                           // The icon was built without the home screen, so its state has to be
                           // set by hand.
                           icon->CheckState();
                       },
                       AtLevel(47)});
    // Counts background ids from 2, the first with sparkles of its own, to 4, the last one that
    // has them.
    for (int background = 2; background <= 4; ++background) {
        samples.push_back({fmt::format("ScreenMain.Background{}", background), Stage::Home,
                           [background] {
                               // The player's record and OnChangeBG() take the index from 0, one
                               // less than the id in the sample's name.
                               IDataExt::PlayerData().idBgUsed = background - 1;
                               Screen<ScreenMain>()->OnChangeBG(background - 1);
                           },
                           AtLevel(120)});
    }
}

}  // namespace Kavri
