#pragma once

#include <map>
#include <string>

#include "base/Record.h"

namespace Kavri {

// Bundles of parameters that are handed to the remote service as its defaults, and kept with the record.

struct RemoteParameters {
    bool BlockSFAByLevel = true;
    int ShowSfaLevel = 0;
    FIELDS(BlockSFAByLevel, ShowSfaLevel)
};

struct SRAParameters {
    bool IncreaseTimeSFAAfterRA = false;
    int TimeCooldownSfaAfterRa = 90;
    FIELDS(IncreaseTimeSFAAfterRA, TimeCooldownSfaAfterRa)
};

enum class SegmentStatus { NonPay, LowPay, HighPay };
ENUM_NAMES(SegmentStatus, NonPay, LowPay, HighPay)

struct UserSegmentParameters {
    bool IsActive = false;
    float HighMilestone = 7.99f;
    int LevelInitSegment = 26;
    int PendingActiveAfterPay = 5;
    std::map<SegmentStatus, int> DictionarySpendDown{
        {SegmentStatus::HighPay, 30}, {SegmentStatus::LowPay, 15}, {SegmentStatus::NonPay, 8}};
    bool DebugShowAllPacksInShop = false;
    FIELDS(IsActive, HighMilestone, LevelInitSegment, PendingActiveAfterPay, DictionarySpendDown,
           DebugShowAllPacksInShop)
};

struct RemoteFeatureParameters {
    FIELDS()
};

/// The remote record that is saved as "FireBaseRemoteConfig": the last experiment version the service named.
struct FirebaseRemoteData {
    std::string abVersion = "Default";
    RemoteParameters remoteParameters;
    Kavri::SRAParameters SRAParameters;
    UserSegmentParameters userSegmentParameters;
    RemoteFeatureParameters remoteFeatureParameters;
    FIELDS(abVersion, remoteParameters, SRAParameters, userSegmentParameters, remoteFeatureParameters)
};

}  // namespace Kavri
