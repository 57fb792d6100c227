// Reading and checking GameConfig: the one place that needs every linked record's definition.
#include "core/audio/SoundConfig.h"
#include "core/state/ConfigChecks.h"
#include "core/state/DynamicLevelConfigV1.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/GameConfig.h"
#include "core/state/GameplayBackgroundConfig.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LayoutConfig.h"
#include "core/state/Reward.h"

namespace Kavri {
namespace {

using Sizes = std::initializer_list<std::pair<std::string_view, size_t>>;
using Amounts = std::initializer_list<std::pair<std::string_view, double>>;

/// For lists that share one index.
void RequireOneLength(Sizes lists) {
    // The first entry sets the length for the whole group, so the caller must pass at least one.
    // An error names the list that differs and the leader it was measured against.
    const auto& [leader, length] = *lists.begin();
    // Lists that are all empty would agree in length, so the comparison below would let them
    // through.
    base::Require(length > 0, leader, "must not be empty");
    for (const auto& [field, size] : lists) {
        base::Require(size == length, field, "must be as long as " + std::string(leader));
    }
}

// Takes name and value together so that an error can name the setting at fault.
void RequireAllPositive(Amounts amounts) {
    for (const auto& [field, amount] : amounts) RequirePositive(amount, field);
}

}  // namespace

// Checks the nested records first, then the lists that share an index, then the single numbers. A
// new list or price is checked only once it is added to its group here.
void GameConfig::Validate() const {
    hybridConfig.Validate();
    profileConfig.Validate();
    // With 12 entries in listColor, each of the other fourteen lists must have 12 as well, the V2
    // and V3 ones included. Adding a colour therefore means extending all fifteen together.
    RequireOneLength({
        {"listColor", listColor.size()},
        {"listTopColor", listTopColor.size()},
        {"listHighLightColor", listHighLightColor.size()},
        {"listBobbleColor", listBobbleColor.size()},
        {"dictNameSkinTagBottle", dictNameSkinTagBottle.size()},
        {"dictImgFrontSlot", dictImgFrontSlot.size()},
        {"dictImgSlotV2", dictImgSlotV2.size()},
        {"dictImgSlotDoneV2", dictImgSlotDoneV2.size()},
        {"listColorV2", listColorV2.size()},
        {"listTopColorV2", listTopColorV2.size()},
        {"listHighLightColorV2", listHighLightColorV2.size()},
        {"dictNameSkinTagBottleColorV2", dictNameSkinTagBottleColorV2.size()},
        {"dictImgFrontSlotColorV2", dictImgFrontSlotColorV2.size()},
        {"dictImgSlotV3", dictImgSlotV3.size()},
        {"dictImgSlotDoneV3", dictImgSlotDoneV3.size()},
    });
    // These four share an index of their own, so their length may differ from that of the colour
    // lists.
    RequireOneLength({
        {"lstNameAnimationLock", lstNameAnimationLock.size()},
        {"lstMatKey", lstMatKey.size()},
        {"lstColorTrailKey", lstColorTrailKey.size()},
        {"lstEndColorTrailKey", lstEndColorTrailKey.size()},
    });
    RequireAllPositive({
        {"m_timeMoveBottle", m_timeMoveBottle},
        {"timeMoveUpBottle", timeMoveUpBottle},
        {"m_timeScaleAnimBottle", m_timeScaleAnimBottle},
        {"m_timeScaleAnimWaterSteam", m_timeScaleAnimWaterSteam},
        {"m_timeScaleWaterUp", m_timeScaleWaterUp},
        {"timeScaleAll", timeScaleAll},
        {"scaleBottle", scaleBottle},
        {"oldScaleSkeletonAnimBottle", oldScaleSkeletonAnimBottle},
    });
    RequireAllPositive({
        {"priceGoldHelper", priceGoldHelper},
        {"priceGoldHelperAddNormalTube", priceGoldHelperAddNormalTube},
        {"priceGoldHelperAddMiniTube", priceGoldHelperAddMiniTube},
        {"priceGoldHelperAddOrder", priceGoldHelperAddOrder},
        {"priceGoldRemoveElement", priceGoldRemoveElement},
        {"priceGoldHelperKey", priceGoldHelperKey},
        {"goldRewardNormal", goldRewardNormal},
        {"goldRewardHard", goldRewardHard},
        {"goldRewardSupperHard", goldRewardSupperHard},
    });
    RequireSome(lstGoldPlayOn, "lstGoldPlayOn");
    // The smallest price being positive proves it for all of them: {900, 0} is judged by its 0.
    // std::ranges::min needs a non-empty range, so the check above has to come first.
    RequirePositive(std::ranges::min(lstGoldPlayOn), "lstGoldPlayOn");
}

// The record is filled before it is checked, because the rules compare fields with one another.
// The feature configs load last, after the check.
void ReadJson(const base::Json& json, GameConfig& config) {
    base::FieldsOf(config).ReadObject(json, base::Reading::Authored);
    config.Validate();
    FeatureConfigs::LoadAll();
}

base::Json WriteJson(const GameConfig& config) {
    // FieldsOf takes a mutable record, since reading goes through it too. The cast holds only as
    // long as ToObject does not write to the fields.
    return base::FieldsOf(const_cast<GameConfig&>(config)).ToObject();
}

}  // namespace Kavri
