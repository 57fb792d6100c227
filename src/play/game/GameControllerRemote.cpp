// Remote values turned into the run's switches: the interstitial timing, the level design and its loop, the
// replacement lists and the feature overrides. Most arrive as small records that the player's record keeps, so that
// the next start applies them before fresh values come.
//
// An experiment's re-application replaces Game in Pool, so Game is asked for afresh after every event raised here.
#include <optional>

#include "base/Json.h"
#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LevelConfig.h"
#include "core/state/RemoteValue.h"
#include "play/game/GameController.h"
#include "play/game/RemoteRecords.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"

namespace Kavri {

namespace {

/// The loop that design 14 plays past its end under the loop-v8 switch, and design 18's own.
constexpr int kLoopV8Design = 14;
// Design 14 loops from level 146 with a maximum of 333; design 18 below shares the start but goes
// up to 400.
constexpr int kLoopV8Start = 146;
constexpr int kLoopV8Max = 333;
constexpr int kLevelV18Design = 18;
constexpr int kLevelV18Start = 146;
constexpr int kLevelV18Max = 400;
constexpr int kLoopCyclesWithFrozen = 4;
constexpr int kLoopFrozenPerBottle = 4;
// Stands for no answer from the remote service, so that a version of 0 can still be told from
// none.
constexpr int kNoTimingVersion = -1;

const ServicesConfig& Entries() {
    return *IDataExt::Services()->config;
}

IDataService* Remote() {
    return IDataExt::Services()->DataRemote();
}

/// The raw text of a remote value, by the game's name for it.
std::string RemoteString(const std::optional<RemoteConfigData>& entry, std::string_view fallback) {
    // A missing entry and a missing remote service both end in the fallback, so callers may pass
    // an entry without checking either.
    if (!entry || !Remote()) return std::string(fallback);
    return Remote()->GetString(entry->keyName, fallback);
}

// Here the fallback is the entry's own test value, so a switch with a test value acts on it even
// when the remote service is absent. Without an entry the text is empty.
std::string RemoteString(const std::optional<RemoteConfigData>& entry) {
    return RemoteString(entry, entry ? std::string_view(entry->testValue) : std::string_view());
}

bool RemoteBool(const std::optional<RemoteConfigData>& entry, bool fallback) {
    if (!entry || !Remote()) return fallback;
    return Remote()->GetBool(entry->keyName, fallback);
}

/// The "is_apply" field of a remote JSON object; none when the text is empty or does not parse.
std::optional<int> IsApplyOf(const std::string& key, const std::string& text, std::string_view field = "is_apply") {
    if (text.empty()) return std::nullopt;
    try {
        const base::Json json = base::Json::Parse(text);
        const base::Json* value = json.Find(field);
        // A parsed object whose field is missing or not a number gives 0, which is not the same as
        // none: OnLoadLoopV8 turns its switch off on 0 but leaves it alone on none.
        return value && value->IsNumber() ? static_cast<int>(value->AsInt()) : 0;
    } catch (const std::exception& error) {
        LogWarning("Remote Config: {0} - {1}", key, error.what());
        return std::nullopt;
    }
}

/// The "is_apply" field of a remote object switch, its text logged as it came.
std::optional<int> RemoteApply(const std::optional<RemoteConfigData>& entry) {
    const std::string key = entry ? entry->keyName : "";
    const std::string value = RemoteString(entry);
    LogWarning("Remote Config: {0} - {1}", key, value);
    return IsApplyOf(key, value);
}

// Overwrites the loop settings in Game, whatever set them before, so the last caller wins. The
// cycle count and the frozen weight share the value 4. No event is raised in here, which is why
// one reference to Game can serve all the writes.
void ApplyLoopValues(int design, int start, int max) {
    Kavri::Game& game = IDataExt::Game();
    game.levelDesignVer = design;
    game.levelStartLoop = start;
    game.maxLevel = max;
    game.numCycleCanAddFrozen = game.weightFrozenLoop = kLoopCyclesWithFrozen;
    game.maxFrozenPerBottle = kLoopFrozenPerBottle;
}

}  // namespace

void GameController::LoadRemoteConfig() {
    const ServicesConfig& entries = Entries();
    Kavri::RemoteValue& remote = RemoteValue();

    // Stored before the event below goes out, so that whatever answers the re-application already
    // finds the new switch. The reference taken above is not used again after that event.
    remote.isApplyThisAbTest = RemoteBool(entries.remoteApplyABTest, true);
    LogWarning("Remote Config: {0} - {1}", entries.remoteApplyABTest ? entries.remoteApplyABTest->keyName : "",
               remote.isApplyThisAbTest);
    EventController::RaiseEvent(EventList::GamePlay::REAPPLY_AB_TEST);

    // These lay remote values over the Game that the re-application leaves, so they must follow
    // the event. OnLoadSFAVer has to precede the v6 and v8 loaders, because each of them runs just
    // for its own number in isSFAver.
    OnLoadApplyABRemote();
    OnLoadSFAVer();
    OnLoadSFAv6();
    OnLoadSFAv8();
    OnLoadNewColor();
    OnLoadBanner();
    OnLoadIceAnim();
    OnLoadPopupHelperRemote();
}

// Start-up calls LoadRemoteConfig directly and so does not raise this event; it marks a load made
// through this method.
void GameController::OnLoadRemoteConfig() {
    LoadRemoteConfig();
    EventController::RaiseEvent(EventList::GamePlay::ON_REMOTE_CONFIG_LOADED);
}

// A list that parses replaces the old one whole, even if it has no elements, while text that does
// not parse leaves the old one standing. The event goes out in either case.
void GameController::OnLoadApplyABRemote() {
    const auto& entry = Entries().applyAbRemote;
    const std::string value = RemoteString(entry, "");
    if (!value.empty()) {
        if (const auto list = ParseRemote<std::vector<std::string>>(entry ? entry->keyName : "", value)) {
            RemoteValue().lstAbVersionApply = *list;
        }
    }
    LogInfo("Remote Config: {0} - {1}", entry ? entry->keyName : "", value);
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_REMOTE);
}

void GameController::OnLoadSFAVer() {
    // With no remote number the version already in Game stays. If 8 arrives, isSFAver becomes 8
    // and OnLoadSFAv8, called later in the same load, goes on past its first check.
    const int version = Remote() ? Remote()->GetInt("FZR_SFA_Ver", kNoTimingVersion) : kNoTimingVersion;
    if (version != kNoTimingVersion) Game().isSFAver = version;
    LogInfo("Remote Config: FZR_SFA_Ver - {0}", Game().isSFAver);
}

void GameController::OnLoadSFAv6() {
    if (Game().isSFAver != 6) return;
    const auto& entry = Entries().remoteFirebaseSFAv6;
    Kavri::RemoteValue& remote = RemoteValue();
    // Reset first, so that a value that fails to parse leaves the record's defaults to be applied,
    // not what an earlier load had put there.
    remote.sfaV6 = SFARemoteV6();
    const std::string value = RemoteString(entry, "");
    if (!value.empty()) {
        if (const auto record = ParseRemote<SFARemoteV6>(entry->keyName, value)) remote.sfaV6 = *record;
    }
    LogInfo("Remote Config: {0} - {1}", entry ? entry->keyName : "", value);
    Game().LoadDataGameRemoteConfig(std::optional<SFARemoteV6>(remote.sfaV6));
    // Tells OnRemoteConfigLoaded that the timing is settled, so it skips ApplyTimingVariant, which
    // would load other timing records over this one.
    m_isLoadedSfaVer = true;
}

void GameController::OnLoadSFAv8() {
    if (Game().isSFAver != 8) return;
    const auto& entry = Entries().remoteFirebaseSFAv8;
    const std::string value = RemoteString(entry);
    if (!value.empty()) {
        if (const auto json = ParseRemote<base::Json>(entry->keyName, value)) {
            Kavri::Game& game = Game();
            // A field that is absent or not a number keeps the value Game has now, so a partial
            // object changes just what it names. The last field below differs: its fallback is 0,
            // so leaving it out turns isHaveRemoteSFA off.
            const auto number = [&](std::string_view field, float fallback) {
                const base::Json* found = json->Find(field);
                return found && found->IsNumber() ? found->AsFloat() : fallback;
            };
            game.timeDelayActiveSfa = number("time_start_sfa", game.timeDelayActiveSfa);
            game.timeDelayFullAdsD0 = number("delay_d0", game.timeDelayFullAdsD0);
            game.timeDelayFullAdsD1 = number("delay_d1", game.timeDelayFullAdsD1);
            game.timeDelayFullAdsD2 = number("delay_d2", game.timeDelayFullAdsD2);
            game.isHaveRemoteSFA = number("is_apply_default", 0) == 1;
        }
    }
    LogInfo("Remote Config: {0} - {1}", entry ? entry->keyName : "", value);
    // Set even when the text was empty or did not parse: version 8 then runs on the timing already
    // in Game, and ApplyTimingVariant is still skipped.
    m_isLoadedSfaVer = true;
}

// The remote value can turn the colours on in Game but not off. If Game has true and false
// arrives, RemoteValue records false while Game stays true.
void GameController::OnLoadNewColor() {
    const auto& entry = Entries().remoteNewColor;
    const bool value = RemoteBool(entry, Game().isHaveNewColorAfter9);
    RemoteValue().isHaveNewColorAfter9 = value;
    LogWarning("Remote Config: {0} - {1}", entry ? entry->keyName : "", value);
    Game().isHaveNewColorAfter9 = Game().isHaveNewColorAfter9 || value;
}

void GameController::OnLoadBanner() {
    if (const auto apply = RemoteApply(Entries().remoteBanner)) {
        // Also a one-way switch: 0 leaves the banner as it was, and so does a value that could not
        // be read.
        Game().isHaveBannerAds = Game().isHaveBannerAds || *apply == 1;
    }
}

void GameController::OnLoadIceAnim() {
    if (const auto apply = RemoteApply(Entries().remoteAnimBreakIce)) {
        Game().isHaveAnimBreakIce = Game().isHaveAnimBreakIce || *apply == 1;
    }
}

void GameController::OnLoadPopupHelperRemote() {
    // A version already chosen is left alone; the remote switch can do no more than raise 0 to 1.
    if (Game().verPopupHelper != 0) return;
    const auto& entry = Entries().remotePopupHelper;
    const bool value = RemoteBool(entry, false);
    Game().verPopupHelper = value ? 1 : 0;
    LogWarning("Remote Config: {0} - {1}", entry ? entry->keyName : "", value);
}

void GameController::OnLoadLoopV8() {
    const auto apply = RemoteApply(Entries().remoteLoopV8);
    if (!apply) return;
    // Unlike the banner, 0 turns this switch off. It does not take back loop values applied
    // earlier, since those are written on 1 alone.
    Game().isHaveLoopV8 = *apply == 1;
    if (*apply == 1) ApplyLoopValues(kLoopV8Design, kLoopV8Start, kLoopV8Max);
}

// Both callers run this after OnLoadLoopV8, and that order decides a tie: if both are applied,
// design 18 with its maximum of 400 replaces design 14 with 333, while isHaveLoopV8 stays true.
void GameController::OnLoadLevelV18() {
    const auto apply = RemoteApply(Entries().remoteFirebaseLevelV18);
    if (!apply || *apply != 1) return;
    ApplyLoopValues(kLevelV18Design, kLevelV18Start, kLevelV18Max);
    Game().lstLevelDesignApply = {11, kLoopV8Design, kLevelV18Design};
}

void GameController::OnRemoteConfigLoaded() {
    // The experiments run again and the apply list after them; what follows lays the design over their result.
    OnLoadRemoteConfig();
    // Skipped once OnLoadSFAv6 or OnLoadSFAv8 has settled the timing.
    if (!m_isLoadedSfaVer) ApplyTimingVariant();
    LoadLevelAndFeatureRecords();
    PlayerData().ApplyLevelDesignVerByPriority();
    OnLoadLoopV8();
    OnLoadLevelV18();
}

void GameController::ApplyTimingVariant() {
    const ServicesConfig& entries = Entries();
    const std::vector<RemoteConfigData>& versions = entries.lstRemoteConfigSFA;
    if (versions.empty()) return;
    PlayerSecret& player = PlayerData();

    const int count = static_cast<int>(versions.size());
    // Entry i belongs to version i + 1, and a version outside the list takes the nearest end. With
    // four entries, version 3 picks index 2, version 0 picks index 0 and version 9 picks index 3.
    int chosen = std::clamp(Game().isSFAver - 1, 0, count - 1);
    std::optional<int> override;
    for (int i = 0; i < count; ++i) {
        // ReadRemoteRecord calls back before it returns, so capturing the loop's index by
        // reference works. The loop runs to its end, so the last entry that asks for it wins. The
        // default flag is ignored, which lets a test value override too.
        ReadRemoteRecord<GameRemoteConfig>(versions[i], [&](const std::optional<GameRemoteConfig>& record, bool) {
            if (record && record->ShouldApplyDefault()) override = i;
        });
    }
    if (override) {
        Game().isSFAver = *override + 1;
        chosen = *override;
        LogInfo("Override remote : {0}", versions[chosen].keyName);
    }

    // The chosen entry is read a second time, now to be kept. If it brings nothing, the record
    // from an earlier run stays and is what Game loads next.
    ReadRemoteRecord<GameRemoteConfig>(versions[chosen], StoreIn(player.sfaConfig, "sfaConfig"));
    Game().LoadDataGameRemoteConfig(player.sfaConfig);
    if (entries.remoteFirebaseSFAv5) {
        ReadRemoteRecord<GameRemoteConfigV5>(*entries.remoteFirebaseSFAv5, StoreIn(player.sfaConfigv5, "sfaConfigv5"));
    }
    Game().LoadDataGameRemoteConfigV5(player.sfaConfigv5);
    if (entries.remoteFirebaseSFAv7) {
        // An entry with neither a remote value nor a default clears the kept v7 record, where the
        // v5 one above would stay.
        ReadRemoteRecord<GameRemoteConfigV7>(*entries.remoteFirebaseSFAv7,
                                             StoreOrClear(player.sfaConfigv7, "sfaConfigv7"));
    }
    Game().LoadDataGameRemoteConfigV7(player.sfaConfigv7);
}

void GameController::LoadLevelAndFeatureRecords() {
    const ServicesConfig& entries = Entries();
    PlayerSecret& player = PlayerData();
    // The store's Record type selects what the text is parsed into, so no call has to name it. A
    // missing entry skips the store altogether, so even a clearing store then leaves its record
    // alone.
    const auto read = [](const std::optional<RemoteConfigData>& entry, auto store) {
        if (entry) ReadRemoteRecord<typename decltype(store)::Record>(*entry, store);
    };

    read(entries.remoteFirebaseLevelReplaceDefault,
         StoreLevels(player.listLevelReplaceDefault, "listLevelReplaceDefault"));
    // V1 and V2 bypass the storing rule of their neighbours: their test value replaces a list kept
    // earlier.
    ReadLevelListDirect(entries.remoteFirebaseLevelReplaceV1, player.listLevelReplaceV1, "V1");
    ReadLevelListDirect(entries.remoteFirebaseLevelReplaceV2, player.listLevelReplaceV2, "V2");
    read(entries.remoteFirebaseLevelReplaceV7, StoreLevels(player.listLevelReplaceV7, "listLevelReplaceV7"));
    read(entries.remoteFirebaseIgnoreLevelAddFrozenLoopLevel,
         StoreIgnoreList(player.lstLevelIgnoreAddFrozenInLevelLoop, "lstLevelIgnoreAddFrozenInLevelLoop"));
    for (Feature* feature : Features()) feature->ReadRemoteRecords();

    read(entries.remoteFirebaseOverrideHardLevelV8, StoreIn(player.rcOverrideHardLevelv8, "rcOverrideHardLevelv8"));
    // The hard-level and gift-box records can just switch their feature on. The helper key, unlock
    // and suggestion records further down set theirs either way, but leave Game's value when no
    // record is kept.
    if (IsApplied(player.rcOverrideHardLevelv8)) Game().isOverrideHardLevelV8 = true;
    read(entries.remoteFirebaseOverrideGiftBox, StoreIn(player.rcOverrideGiftBox, "rcOverrideGiftBox"));
    if (IsApplied(player.rcOverrideGiftBox)) Game().isHaveGiftBox = true;
    read(entries.remoteFirebaseOverrideHelperKey, StoreIn(player.rcOverrideHelperKey, "rcOverrideHelperKey"));
    if (player.rcOverrideHelperKey) Game().isHaveHelperKey = IsApplied(player.rcOverrideHelperKey);
    read(entries.remoteUnlockElementByRA, StoreIn(player.rcUnlockElementByRA, "rcUnlockElementByRA"));
    if (player.rcUnlockElementByRA) Game().isHaveUnlockElementByRA = IsApplied(player.rcUnlockElementByRA);
    read(entries.remoteFirebaseOverrideSuggestion, StoreIn(player.rcSuggestion, "rcSuggestion"));
    if (player.rcSuggestion) Game().isHaveAddTubeSuggestion = IsApplied(player.rcSuggestion);

    // While the condition is unmet the record is not read, and so not cleared either; one kept
    // before stays. The same holds for V17 below.
    if (player.checkedLevelV14ApplyCondition) {
        read(entries.remoteFirebaseLevelV14, StoreOrClear(player.activeLevelV14, "activeLevelV14"));
    }
    read(entries.remoteFirebaseLevelV16, StoreOrClear(player.activeLevelV16, "activeLevelV16"));
    if (player.canApplyLevelV17)
        read(entries.remoteFirebaseLevelV17, StoreOrClear(player.activeLevelV17, "activeLevelV17"));
}

}  // namespace Kavri
