/*
 * Exercises the encrypted and the plain store on a device whose raw entries the tests can read and
 * write themselves. The secure store files a value under a name derived from its key and encrypts
 * the text together with a check made from it. The damage tests plant a bad raw entry under such a
 * name, read it through the store and then look for the original under a name that begins with
 * Damaged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/store/PlainStoreModule.h"
#include "services/store/SecureStore.h"
#include "services/store/SecureStoreModule.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

class SecureStoreTest : public testing::Test {
protected:
    platform::KeyValueStore& Device() { return platform::TheDevice().store; }

    // The folder comes first because the device is given its path, and members are destroyed in
    // reverse, so the folder also outlasts what uses it.
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    SecureStoreModule secure;
    PlainStoreModule plain;
};

// Made with the shipped keys by make-store-vector, beside this file, which uses nothing but the openssl command:
//     make-store-vector PlayerData '{"level":37,"name":"Zoë"}'
constexpr const char* kVectorName = "8efab024ea6ebdb1a1c1c178c9e05529";
constexpr const char* kVectorValue =
    "OGEZ3u0+U7B0L98ORHqb6ztLxlEv+thIOXupPM0YGWp+krt2JIIxrCIGxb2nN1fiaM7ylnx/TQ8aiCK2gP9bFQ==";

// Tests both directions against a fixed pair, which only works because the same key and text give
// the same entry each time. A change to the keys or the format fails here, and it would also leave
// entries already stored on devices unreadable.
TEST_F(SecureStoreTest, WritesTheStoredFormatByteForByte) {
    secure.SetString("PlayerData", R"({"level":37,"name":"Zoë"})");
    EXPECT_EQ(Device().Keys(), std::vector<std::string>{kVectorName});
    EXPECT_EQ(Device().GetString(kVectorName), kVectorValue);

    Device().DeleteAll();
    Device().SetString(kVectorName, kVectorValue);
    EXPECT_EQ(secure.GetString("PlayerData", ""), R"({"level":37,"name":"Zoë"})");
}

TEST_F(SecureStoreTest, TypedValuesAndTheirFallbacks) {
    secure.SetInt("minus", -1);
    secure.SetBool("yes", true);
    secure.SetFloat("half", 0.5f);
    secure.SetString("empty", "");
    plain.SetString("blank", "");
    plain.SetString("word", "many");

    // A stored -1 stands for no value, so the fallback comes back both times: true for true and
    // false for false.
    EXPECT_TRUE(secure.GetBool("minus", true) && !secure.GetBool("minus", false)) << "-1 reads as unset";
    EXPECT_TRUE(secure.GetBool("yes", false));
    EXPECT_EQ(secure.GetFloat("half", 0), 0.5f);
    EXPECT_EQ(secure.GetInt("half", 7), 7) << "a number that does not parse whole";
    // An empty text counts as no value, although it was set above.
    EXPECT_FALSE(secure.HasKey("empty"));
    EXPECT_EQ(secure.GetString("empty", "fallback"), "fallback");
    EXPECT_EQ(plain.GetObject<std::vector<int>>("blank", {4}), std::vector<int>{4});
    EXPECT_EQ(plain.GetInt("word", 3), 3);

    bool called = false;
    secure.Load([&] { called = true; });
    plain.Load([&] { called = true; });
    // Neither store runs the callback, so it cannot be used as a sign that loading has finished.
    EXPECT_FALSE(called);
}

TEST_F(SecureStoreTest, AnEntryThatIsNoTextIsDamageKeptAsideAsItIs) {
    const std::string name = SecureStore::EntryName("PlayerData");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a number", [&] { Device().SetInt(name, 5); }},
        {"a fraction", [&] { Device().SetFloat(name, 2.5f); }},
        {"an empty text", [&] { Device().SetString(name, ""); }},
    };
    for (const auto& [damage, store] : cases) {
        // Emptying the store also restarts the numbering, so each case finds its damaged entry
        // under number 1.
        Device().DeleteAll();
        store();
        const LogCapture log;
        EXPECT_FALSE((secure.FindObject<std::map<std::string, int>>("PlayerData"))) << damage;
        EXPECT_TRUE(log.Contains("PlayerData")) << damage;
        // The entry is moved and not copied: the old name must be free again afterwards.
        EXPECT_TRUE(Device().HasKey("Damaged.PlayerData.1") && !Device().HasKey(name)) << damage;
    }
    EXPECT_EQ(Device().GetString("Damaged.PlayerData.1", "none"), "");
    Device().DeleteAll();
    Device().SetInt(name, 5);
    (void)secure.GetString("PlayerData", "");
    // The number keeps its type when set aside, and reading a plain string moves a damaged entry
    // just as reading an object does.
    EXPECT_EQ(Device().GetInt("Damaged.PlayerData.1"), 5);
}

TEST_F(SecureStoreTest, ADamagedEntryReadsAsAbsentAndIsKeptAside) {
    const std::string name = SecureStore::EntryName("PlayerData");
    std::string flipped = kVectorValue;
    // Puts another Base64 letter in the place, so the text still decodes and the damage has to be
    // noticed later. The choice of two letters makes sure that the character really changes.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // The cases fail at different steps. The text with 32 zeros is long enough but has the wrong
    // check, and the bare {} is shorter than a check. The last two carry a right check from
    // MakeHash, so they fail only as JSON or as the wrong kind of value.
    const std::pair<const char*, std::string> cases[] = {
        {"cut in the middle of a digit group", std::string(kVectorValue).substr(0, 30)},
        {"cut at a block", std::string(kVectorValue).substr(0, 44)},
        {"a flipped byte", flipped},
        {"not Base64", "%%%% not base64 %%%%"},
        {"a wrong check", SecureStore::Encrypt(std::string("{}") + std::string(32, '0'))},
        {"shorter than its check", SecureStore::Encrypt("{}")},
        {"JSON cut short", SecureStore::Encrypt(R"({"level":)" + SecureStore::MakeHash(R"({"level":)"))},
        {"a list for an object", SecureStore::Encrypt("[1,2]" + SecureStore::MakeHash("[1,2]"))},
    };
    for (const auto& [damage, stored] : cases) {
        Device().DeleteAll();
        Device().SetString(name, stored);
        const LogCapture log;
        const auto record = secure.FindObject<std::map<std::string, int>>("PlayerData");
        EXPECT_FALSE(record) << damage;
        EXPECT_TRUE(log.Contains("PlayerData")) << damage;
        EXPECT_EQ(Device().GetString("Damaged.PlayerData.1"), stored) << damage;
        EXPECT_FALSE(Device().HasKey(name)) << damage;
    }

    // A second damaged one does not replace the first that was kept.
    Device().SetString(name, "%");
    // Asking whether the key exists is enough to find the damage and set the entry aside. Number 1
    // is still taken by the last case of the loop, so this one gets number 2.
    EXPECT_FALSE(secure.HasKey("PlayerData"));
    EXPECT_EQ(Device().GetString("Damaged.PlayerData.2"), "%");
}

TEST_F(SecureStoreTest, RecordsReadAheadAreTheStoredOnesUnlessWrittenSince) {
    using Record = std::map<std::string, int>;
    secure.SetObject("Kept", Record{{"level", 37}});
    secure.SetObject("Changed", Record{{"level", 1}});
    Device().SetString(SecureStore::EntryName("Damaged"), "%%%% not base64 %%%%");
    SecureStore::BeginReadingAhead();
    // This write comes after the reading ahead has begun, so the 1 read for this key is out of
    // date and must not be returned.
    secure.SetObject("Changed", Record{{"level", 2}});

    EXPECT_EQ(secure.FindObject<Record>("Kept"), (Record{{"level", 37}}));
    EXPECT_EQ(secure.FindObject<Record>("Kept"), (Record{{"level", 37}})) << "read again from the store";
    EXPECT_EQ(secure.FindObject<Record>("Changed"), (Record{{"level", 2}}));
    // The capture starts only now, so the damage must be reported when the record is asked for and
    // not just while it is read ahead.
    const LogCapture log;
    EXPECT_FALSE(secure.FindObject<Record>("Damaged"));
    EXPECT_TRUE(log.Contains("Damaged"));
    EXPECT_TRUE(Device().HasKey("Damaged.Damaged.1"));
    // What was read ahead is held outside the fixture, so it is dropped here and cannot reach
    // another test.
    SecureStore::DropReadAhead();
}

}  // namespace
}  // namespace Kavri
