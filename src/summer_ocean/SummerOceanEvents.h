// Summer Ocean's own notices.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList::SummerOcean {

// Names the notices that the event's code passes through the observer; a sender and a listener
// meet on the same constant, as the game board does with UPDATE_SHOVEL.
inline constexpr Name JOIN_EVENT = "SummerOcean.JOIN_EVENT";
inline constexpr Name UPDATE_UI = "SummerOcean.UPDATE_UI";
inline constexpr Name UPDATE_SHOVEL = "SummerOcean.UPDATE_SHOVEL";
inline constexpr Name GET_DOUBLE_SHOVEL = "SummerOcean.GET_DOUBLE_SHOVEL";
inline constexpr Name CELL_OPENED = "SummerOcean.CELL_OPENED";
inline constexpr Name STAGE_COMPLETED = "SummerOcean.STAGE_COMPLETED";
inline constexpr Name INVALID_SHAPE_MOVE = "SummerOcean.INVALID_SHAPE_MOVE";

}  // namespace Kavri::EventList::SummerOcean
