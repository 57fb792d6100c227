// The on/off records that arrive as remote values and are cached in the player record.
#pragma once

#include <optional>

#include "base/Record.h"

namespace Kavri {

/// 1 turns the feature on; any other value leaves it as it is.
struct RemoteSwitch {
    int is_apply = 0;
    FIELDS(is_apply)
};

template <std::derived_from<RemoteSwitch> T>
bool IsApplied(const std::optional<T>& record) {
    return record && record->is_apply == 1;
}

struct OverrideHardLevelV8 : RemoteSwitch {};
struct OverrideGiftBox : RemoteSwitch {};
struct OverrideHelperKey : RemoteSwitch {};
struct ActiveAnimOrderV2 : RemoteSwitch {};
struct ActiveSoundFxV2 : RemoteSwitch {};
struct UnlockElementByRA : RemoteSwitch {};
struct OverrideSuggestion : RemoteSwitch {};
struct ActiveAnimBreakIce : RemoteSwitch {};
struct ActiveLevelV14 : RemoteSwitch {};
struct ActiveLevelV16 : RemoteSwitch {};
struct ActiveLevelV17 : RemoteSwitch {};

}  // namespace Kavri
