/*
 * Checks how remote config values are merged into records the player already has. ReadRemoteRecord
 * and ReadLevelListDirect take a value from the remote store, and the storing rule passed in or
 * built in decides whether it replaces, keeps or clears the old one. The tests feed both through a
 * fake store held in a map, and change that map between calls to play a value arriving, being
 * broken or going away.
 */
#include "play/game/RemoteRecords.h"

#include <gtest/gtest.h>

#include <map>

#include "core/record/RemoteSwitches.h"
#include "support/LogCapture.h"

namespace Kavri {
namespace {

/// Remote values by key, as the remote store would answer them.
class FakeRemote : public IDataService {
public:
    // Public so that a test can plant a value or clear them all between two reads.
    std::map<std::string, std::string, std::less<>> values;

    void SetInt(std::string_view, int) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string value) override { values[std::string(key)] = std::move(value); }
    // Numbers are not kept by this fake: the setters for them do nothing and the getters answer
    // with the fallback. The records under test travel as JSON strings.
    int GetInt(std::string_view, int fallback) override { return fallback; }
    float GetFloat(std::string_view, float fallback) override { return fallback; }
    // A key holding an empty string returns that empty string, not the fallback, so a test can
    // tell an empty value from an absent one.
    std::string GetString(std::string_view key, std::string_view fallback) override {
        const auto found = values.find(key);
        return found == values.end() ? std::string(fallback) : found->second;
    }
    bool HasKey(std::string_view key) override { return values.contains(key); }
    void Save() override {}
};

// The three reads go through the same entry and target. An empty target takes the default 1, the
// remote 0 replaces it, and once the remote value is gone the default 1 is offered again but the
// kept 0 stays.
TEST(RemoteRecords, ARemoteValueReplacesAKeptRecordAndADefaultOnlyFillsAnEmptyOne) {
    FakeRemote remote;
    const RemoteConfigData entry{.keyName = "override_key", .testValue = R"({"is_apply": 1})"};
    std::optional<OverrideHelperKey> kept;

    // No remote value: the default is kept while nothing is.
    ReadRemoteRecord<OverrideHelperKey>(entry, StoreIn(kept, "rcOverrideHelperKey"), &remote);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->is_apply, 1);

    remote.values["override_key"] = R"({"is_apply": 0})";
    ReadRemoteRecord<OverrideHelperKey>(entry, StoreIn(kept, "rcOverrideHelperKey"), &remote);
    EXPECT_EQ(kept->is_apply, 0);

    // A later default is ignored with a warning.
    remote.values.clear();
    // The capture starts here, after the first two reads, so the warning it finds belongs to the
    // read that follows.
    LogCapture log(base::LogLevel::Warning);
    ReadRemoteRecord<OverrideHelperKey>(entry, StoreIn(kept, "rcOverrideHelperKey"), &remote);
    EXPECT_EQ(kept->is_apply, 0);
    EXPECT_TRUE(log.Contains("PlayerData.rcOverrideHelperKey is already set. default value will be ignored"));
}

// Broken text and no text are different cases for StoreOrClear: the first keeps the record and
// logs a warning with the key, the second empties it. The entry has no testValue, so no default
// can step in.
TEST(RemoteRecords, TextThatDoesNotParseKeepsTheOldValue) {
    FakeRemote remote;
    remote.values["level_v16"] = "{is_apply: oops";
    const RemoteConfigData entry{.keyName = "level_v16"};
    std::optional<ActiveLevelV16> kept = ActiveLevelV16{{.is_apply = 1}};
    LogCapture log(base::LogLevel::Warning);
    ReadRemoteRecord<ActiveLevelV16>(entry, StoreOrClear(kept, "activeLevelV16"), &remote);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->is_apply, 1);
    EXPECT_TRUE(log.Contains("Remote Config: level_v16"));

    // No value and no default clears a record of this kind.
    remote.values.clear();
    ReadRemoteRecord<ActiveLevelV16>(entry, StoreOrClear(kept, "activeLevelV16"), &remote);
    EXPECT_FALSE(kept);
}

TEST(RemoteRecords, ReplacementListsAndTheGiftBoxLevelFollowTheirOwnRules) {
    FakeRemote remote;
    std::optional<std::vector<LevelInfo>> listV1 = std::vector<LevelInfo>{{.level = 5, .level_new = 9}};
    const std::optional<RemoteConfigData> v1 = RemoteConfigData{.keyName = "replace_v1"};

    // Neither an empty value nor broken JSON may wipe the list, so the single pair 5 to 9 has to
    // survive both.
    remote.values["replace_v1"] = "";
    ReadLevelListDirect(v1, listV1, "V1", &remote);
    EXPECT_EQ(listV1->size(), 1u);
    remote.values["replace_v1"] = "[not json";
    ReadLevelListDirect(v1, listV1, "V1", &remote);
    EXPECT_EQ(listV1->size(), 1u);
    // A valid list replaces the old one as a whole and is not merged into it: two entries remain,
    // not three.
    remote.values["replace_v1"] = R"({"levels": [{"level": 3, "level_new": 30}, {"level": 4, "level_new": 40}]})";
    ReadLevelListDirect(v1, listV1, "V1", &remote);
    ASSERT_EQ(listV1->size(), 2u);
    EXPECT_EQ((*listV1)[1].level_new, 40);

    // A value without a list of levels, read either way, is no list: the kept one stays.
    for (const std::string_view text : {R"({})", R"({"levels": null})"}) {
        remote.values["replace_v1"] = text;
        ReadLevelListDirect(v1, listV1, "V1", &remote);
        EXPECT_EQ(listV1->size(), 2u) << text;
        // Built anew for both texts, so a list lost in one round cannot affect the other.
        std::optional<std::vector<LevelInfo>> listV7 = std::vector<LevelInfo>{{.level = 7, .level_new = 70}};
        ReadRemoteRecord<LevelListWrapper>(*v1, StoreLevels(listV7, "listLevelReplaceV7"), &remote);
        EXPECT_EQ(listV7->size(), 1u) << text;
    }
    std::vector<InfoIgnoreAddFrozenLoopLevel> ignored{{.level = 150, .cycle = 2}};
    const RemoteConfigData ignore{.keyName = "ignore_frozen"};
    // A missing LstLevelIgnore keeps the old entry, while an empty list that is present clears it.
    // That gives the remote side a way to remove all exceptions.
    remote.values["ignore_frozen"] = R"({})";
    ReadRemoteRecord<LevelIgnoreAddFrozenLoopLevel>(ignore, StoreIgnoreList(ignored, "ignore"), &remote);
    EXPECT_EQ(ignored.size(), 1u);
    remote.values["ignore_frozen"] = R"({"LstLevelIgnore": []})";
    ReadRemoteRecord<LevelIgnoreAddFrozenLoopLevel>(ignore, StoreIgnoreList(ignored, "ignore"), &remote);
    EXPECT_TRUE(ignored.empty());

    int giftLevel = 0;
    const RemoteConfigData gift{.keyName = "gift_level", .testValue = R"({"level_active": 0})"};
    ReadRemoteRecord<LevelUnlockGiftBox>(gift, StoreGiftBoxLevel(giftLevel), &remote);
    EXPECT_EQ(giftLevel, 0);
    // The remote 12 takes the place of the default's 0.
    remote.values["gift_level"] = R"({"level_active": 12})";
    ReadRemoteRecord<LevelUnlockGiftBox>(gift, StoreGiftBoxLevel(giftLevel), &remote);
    EXPECT_EQ(giftLevel, 12);
}

}  // namespace
}  // namespace Kavri
