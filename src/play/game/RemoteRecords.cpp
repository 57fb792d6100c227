/*
 * Builds the storing callbacks for records whose kept form differs from the parsed one, and reads
 * replacement lists that skip those callbacks. ReadRemoteRecord parses a value and hands it to a
 * store, which unwraps it and writes straight into the field it was built on. What counts as
 * nothing kept yet depends on the field's type.
 */
#include "play/game/RemoteRecords.h"

namespace Kavri {

Store<LevelListWrapper> StoreLevels(std::optional<std::vector<LevelInfo>>& kept, std::string_view field) {
    // The field is captured by reference and must outlive the store; its name is copied, so the
    // view passed in need not.
    return {[&kept, field = std::string(field)](const std::optional<LevelListWrapper>& record, bool isDefault) {
        if (!record || !record->levels) return;
        if (isDefault && kept) {
            return base::LogWarning("PlayerData.{0} is already set. default value will be ignored", field);
        }
        kept = record->levels;
    }};
}

Store<LevelIgnoreAddFrozenLoopLevel> StoreIgnoreList(std::vector<InfoIgnoreAddFrozenLoopLevel>& kept,
                                                     std::string_view field) {
    return {[&kept, field = std::string(field)](const std::optional<LevelIgnoreAddFrozenLoopLevel>& record,
                                                bool isDefault) {
        if (!record || !record->LstLevelIgnore) return;
        // This field is a plain vector, so an empty list means nothing is kept and a default may
        // fill it.
        if (isDefault && !kept.empty()) {
            return base::LogWarning("PlayerData.{0} is already set. default value will be ignored", field);
        }
        kept = *record->LstLevelIgnore;
    }};
}

Store<LevelUnlockGiftBox> StoreGiftBoxLevel(int& kept) {
    return {[&kept](const std::optional<LevelUnlockGiftBox>& record, bool isDefault) {
        if (!record || record->level_active == 0) return;
        // Zero or less counts as not set, so a default is refused just when a positive level is
        // kept.
        if (isDefault && kept > 0) {
            return base::LogWarning("PlayerData.levelUnlockGiftBox is already set. default value will be ignored");
        }
        kept = record->level_active;
    }};
}

void ReadLevelListDirect(const std::optional<RemoteConfigData>& entry, std::optional<std::vector<LevelInfo>>& kept,
                         std::string_view version, IDataService* remote) {
    if (!entry) return;
    if (!remote) remote = IDataExt::Services()->DataRemote();
    const std::string& key = entry->keyName;
    // The test value goes in as the fallback, so from here on a default cannot be told from a
    // remote value. The key is the entry's plain name, not the platform's key that
    // ReadRemoteRecord asks for.
    const std::string text = remote ? remote->GetString(key, entry->testValue) : entry->testValue;
    if (text.empty()) {
        return base::LogWarning(
            "Remote Config: {0} Newly activated JSON string is empty. CurrentGameConfig retains previous value.", key);
    }
    try {
        const auto wrapper = base::FromJson<LevelListWrapper>(base::Json::Parse(text));
        // An object that parses but holds no list leaves the kept one in place.
        if (!wrapper.levels) return;
        kept = wrapper.levels;
        if (version == "V1") base::LogWarning("Remote Config Replace Levels V1:{0}", text);
        if (version == "V2") base::LogWarning("Remote Config Replace Levels V2:{0}", text);
        base::LogWarning("Loaded {0} levels", wrapper.levels->size());
    } catch (const std::exception& error) {
        base::LogWarning(
            "Remote Config: {0} Error parsing newly activated JSON: {1}. CurrentGameConfig retains previous value.",
            key, error.what());
    }
}

}  // namespace Kavri
