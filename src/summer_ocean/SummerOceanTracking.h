// The dig event's analytics events.
#pragma once

#include <string>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

// The values are set in the constructor and have no setters, so one object describes one
// occurrence. Name and GetParams are the overrides through which it is read.
class JoinOcean : public Level {
public:
    JoinOcean(std::string joinType, int showTimes) : m_JoinType(std::move(joinType)), m_ShowTimes(showTimes) {}
    std::string Name() const override { return "join_ocean"; }
    base::Json GetParams() const override;

private:
    std::string m_JoinType;
    int m_ShowTimes;
};

class DigOcean : public Level {
public:
    // The last three arguments are all ints, so swapping the shovel, shape and seashell values
    // would still compile.
    DigOcean(std::string pos, int shovel, int shapeId, int claimSeashell)
        : m_Pos(std::move(pos)), m_Shovel(shovel), m_ShapeId(shapeId), m_ClaimSeashell(claimSeashell) {}
    std::string Name() const override { return "dig_ocean"; }
    base::Json GetParams() const override;

private:
    std::string m_Pos;
    int m_Shovel;
    int m_ShapeId;
    int m_ClaimSeashell;
};

class ReceiveOcean : public Level {
public:
    // The stage id and the shovels used are neighbouring ints and easy to swap; the item type
    // separates them from the quantity.
    ReceiveOcean(int stageId, int shovelUsed, std::string itemType, int quantity)
        : m_StageId(stageId), m_ShovelUsed(shovelUsed), m_ItemType(std::move(itemType)), m_Quantity(quantity) {}
    std::string Name() const override { return "receive_ocean"; }
    base::Json GetParams() const override;

private:
    int m_StageId;
    int m_ShovelUsed;
    std::string m_ItemType;
    int m_Quantity;
};

}  // namespace Kavri::TrackingEvent
