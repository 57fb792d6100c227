/*
 * Checks where a remote value comes from when several sources could supply it. The first test
 * builds the module directly over a plain store, with nothing fetched; the second runs the whole
 * game twice, so that values fetched in one run serve as the cache of the next.
 */
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/hub/SetUpFirebaseModule.h"
#include "services/remote/FirebaseRemoteConfigModule.h"
#include "services/store/PlainStoreModule.h"

using namespace Kavri;

class RemoteValuesTest : public ServicesScenario {};

TEST_F(RemoteValuesTest, EachValueFallsFromFetchedToCachedToTestValueToTheDefault) {
    StartEmpty();
    PlainStoreModule plain;
    JsonLibraryModule json;
    SetUpSdkMock notReady;
    const std::vector<RemoteConfigData> records{{.keyName = "Tested", .testValue = "7"}, {.keyName = "Plain"}};
    // Both modules share the store and the records and differ only in the test mode flag, so
    // "Tested" gives 7 in one and the caller's default in the other.
    FirebaseRemoteConfigModule remote(json, notReady, plain, false, records);
    FirebaseRemoteConfigModule testMode(json, notReady, plain, true, records);

    EXPECT_EQ(remote.GetInt("Plain", 3), 3);
    EXPECT_EQ(remote.GetString("Plain", "fallback"), "fallback");
    // Cached values are stored as text under the key name with "Remote" in front.
    plain.SetString("RemotePlain", "5");
    EXPECT_EQ(remote.GetInt("Plain", 3), 5);
    // Text that is not a number gives the caller's default of 3 as an integer, yet is returned
    // unchanged as a string.
    plain.SetString("RemotePlain", "five");
    EXPECT_EQ(remote.GetInt("Plain", 3), 3);
    EXPECT_EQ(remote.GetString("Plain", "fallback"), "five");
    EXPECT_EQ(testMode.GetInt("Tested", 0), 7);
    EXPECT_EQ(remote.GetInt("Tested", 0), 0);
    plain.SetString("RemoteFlag", " TRUE ");
    EXPECT_TRUE(remote.GetBool("Flag", false));
    EXPECT_TRUE(remote.HasKey("Tested"));
    EXPECT_FALSE(remote.HasKey("Nothing"));
}

TEST_F(RemoteValuesTest, AFetchLaysTheGivenFileOverTheShippedValuesAndIsCachedForTheNextRun) {
    SetRemote(base::Json::Parse(R"({"FZR_Banner": {"is_apply": 1}, "FZR_New_Color": true})"));
    StartGame();
    IDataService& remote = *Services().DataRemote();
    EXPECT_EQ(remote.GetString("FZR_Banner", ""), R"({"is_apply":1})");
    EXPECT_TRUE(remote.GetBool("FZR_New_Color", false));
    // The given file does not mention this key, so the value has to come from the shipped ones.
    EXPECT_EQ(remote.GetString("FZR_Override_Suggestion", ""), R"({"is_apply":1})");

    // A broken file makes the next fetch fail; the loaded event must be raised all the same.
    ASSERT_TRUE(platform::WriteFile(options.device.remoteFile, "{ not json"));
    Restart();
    WaitUntilSaveLoaded();
    Wait(1);
    // The fetch failed, and the values of the last run stand.
    EXPECT_TRUE(Services().DataRemote()->GetBool("FZR_New_Color", false));
    bool heard = false;
    const base::Json events = Do("events");
    for (const base::Json& name : events["bus"].AsArray()) heard |= name.AsString() == "Service.REMOTE_CONFIG_LOADED";
    EXPECT_TRUE(heard);
}
