// The screenshot runs over a range of levels, which the authoring tools start.
#pragma once

namespace Kavri {

class GamePlayGroup;

/// Plays the levels from the group's levelStart to levelEnd in turn and keeps a picture of each ("Level_N.png"). The
/// run's delayed calls belong to the group.
void TakeLevelScreenshots(GamePlayGroup& play);
/// The same over the daily challenge's levels ("Level_Daily_N.png").
void TakeDailyLevelScreenshots(GamePlayGroup& play);

}  // namespace Kavri
