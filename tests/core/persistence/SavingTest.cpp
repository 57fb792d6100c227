/*
 * Runs the game against a save on disk and checks what survives a quit, a kill, a wipe and damage
 * to the stored text or file. DamagedSave plays and saves, ends the game, spoils the store from
 * outside and starts again; the tests under Saving reuse it without the damage. The last test
 * leaves the whole game out and puts a store in memory behind DataController, to see the order in
 * which a quit writes.
 */
#include "core/framework/_BaseBehaviour.h"
#include "core/persistence/DataController.h"
#include "core/persistence/ISaveSink.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/HybridConfig.h"
#include "platform/Files.h"
#include "platform/SaveFlushes.h"
#include "services/store/SecureStore.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

/// How a save left on the device can have been spoilt: by a kill during a write, a bad disk, or a hand that edited it.
struct Damage {
    const char* name;
    /// Given the stored text of the player's record, and the cipher of the game that wrote it.
    std::function<std::string(const std::string& stored)> spoil;
    // When set, the text that spoil returns replaces the whole store file instead of the player's
    // entry inside it.
    bool spoilsTheFile = false;
};

// Puts a matching hash behind the text before encrypting, so that in the cases built with it the
// fault lies in the JSON and not in the check.
std::string Sealed(const std::string& text) {
    return SecureStore::Encrypt(text + SecureStore::MakeHash(text));
}

class DamagedSave : public Scenario {
protected:
    // Looks the record up at each call, so that no reference is held across a restart.
    PlayerSecret& Player() { return Pool::Get<PlayerSecret>(); }

    /// A player some way into the game, whose save is then spoilt while the game is not running.
    void SaveAPlayerAndSpoilIt(const Damage& damage) {
        Start();
        WaitUntilSaveLoaded();
        // Level 57 and 900 gold both differ from the level 1 and 0 gold of a fresh game, so
        // anything left of the old save would show.
        Player().level = 57;
        Player().hybridData.AddResource(ResourceType::Gold, 900);
        Do("raise SAVE_DATA");
        Do("wait 0.1");
        const std::string entry = SecureStore::EntryName(DataController::PLAYER_DATA_KEY);
        const std::string spoilt = damage.spoil(platform::TheDevice().store.GetString(entry));
        // The game ends before the store is touched, because a quit writes the record as well and
        // would replace the spoilt text.
        harness->Quit();
        harness.reset();

        const std::filesystem::path file = options.device.dataFolder / platform::KeyValueStore::kFileName;
        if (damage.spoilsTheFile) {
            ASSERT_TRUE(platform::WriteFile(file, spoilt));
            return;
        }
        // The game's own device went with the harness, so the entry is changed through a second
        // store opened on the same folder.
        platform::KeyValueStore store(options.device.dataFolder);
        store.SetString(entry, spoilt);
        ASSERT_TRUE(store.Flush());
    }

    /// Starts as a new player would, with every life, and can go into a level.
    void ExpectAFreshGame(const char* damage) {
        EXPECT_EQ(Player().level, 1) << damage;
        EXPECT_EQ(Player().hybridData.Peek(ResourceType::Live), _BaseBehaviour::HybridConfig().lifeConfig.maxLife)
            << damage;
        EXPECT_EQ(Player().hybridData.Peek(ResourceType::Gold), 0) << damage;
        Do("raise GamePlay.NEW_GAME");
        WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; }, 5);
    }
};

TEST_F(DamagedSave, EachKindStartsAPlayableGameWhoseSaveThenHolds) {
    // The cases go from the outside inwards: text that does not decode, a hash that does not
    // match, JSON that does not parse, values of the wrong type, and at last the file itself.
    // Dividing by 4 and multiplying again rounds down to whole Base64 groups: 150 characters halve
    // to 75 and are cut at 72, so what remains still decodes and the damage is found later.
    const Damage damages[] = {
        {"cut short", [](const std::string& stored) { return stored.substr(0, stored.size() / 2); }},
        {"cut at a block", [](const std::string& stored) { return stored.substr(0, stored.size() / 2 / 4 * 4); }},
        {"flipped bytes",
         [](std::string stored) {
             // Changes every fortieth character from index 8 on; an 'x' becomes 'y', so that each
             // one touched really differs.
             for (size_t i = 8; i < stored.size(); i += 40) stored[i] = stored[i] == 'x' ? 'y' : 'x';
             return stored;
         }},
        {"not Base64", [](const std::string&) { return std::string("{\"level\": 400}"); }},
        {"a wrong check",
         [](const std::string&) { return SecureStore::Encrypt(R"({"level":400})" + std::string(32, 'f')); }},
        {"JSON cut short", [](const std::string&) { return Sealed(R"({"level":400,"hybridData":{)"); }},
        {"a number where an object goes", [](const std::string&) { return Sealed(R"({"level":400,"hybridData":5})"); }},
        {"a text where a number goes", [](const std::string&) { return Sealed(R"({"level":"four hundred"})"); }},
        {"a list for the record", [](const std::string&) { return Sealed("[400]"); }},
        {"null for the record", [](const std::string&) { return Sealed("null"); }},
        {"a damaged database file", [](const std::string&) { return std::string(5000, '\x5a'); }, true},
        {"a database cut short", [](const std::string&) { return std::string("SQLite format 3"); }, true},
    };
    for (const Damage& damage : damages) {
        SaveAPlayerAndSpoilIt(damage);
        // Stands before Start, since the damage is reported while the save loads.
        const LogCapture errors;
        Start();
        WaitUntilSaveLoaded();
        EXPECT_FALSE(errors.lines.empty()) << damage.name << ": the damage is reported";
        ExpectAFreshGame(damage.name);

        // Level 3 is neither the fresh 1 nor the 57 or 400 of the spoilt saves, so finding it
        // after the restart shows that the new record was stored and read.
        Player().level = 3;
        Restart();
        WaitUntilSaveLoaded();
        EXPECT_EQ(Player().level, 3) << damage.name;
        harness->Quit();
        harness.reset();
        // Removed once the game has let go of the folder, so that the next kind of damage starts
        // from no save.
        std::filesystem::remove_all(options.device.dataFolder);
    }
}

TEST_F(DamagedSave, TheSpoiltTextIsKeptAfterTheNextSave) {
    const std::string spoilt = "not a save at all";
    SaveAPlayerAndSpoilIt({"not Base64", [&](const std::string&) { return spoilt; }});
    Start();
    WaitUntilSaveLoaded();
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(platform::TheDevice().store.GetString("Damaged.PlayerData.1"), spoilt);
    EXPECT_EQ(Player().session, 2) << "the second run read the record that the first one wrote";
}

}  // namespace
}  // namespace Kavri

namespace Kavri {
namespace {

using Saving = DamagedSave;

TEST_F(Saving, AValueSetThroughTheDriverOutlivesAQuit) {
    Start();
    WaitUntilSaveLoaded();
    Do(R"(set PlayerData {"level": 37, "isSound": false})");
    // No SAVE_DATA is raised after the set, which leaves the writing to the quit.
    Do("quit");
    Start();
    WaitUntilSaveLoaded();
    const base::Json player = Do("get PlayerData")["value"];
    EXPECT_EQ(player["level"].AsInt(), 37);
    EXPECT_FALSE(player["isSound"].AsBool());
}

TEST_F(Saving, AWipeByTheDeveloperToolsIsNotUndoneByTheQuit) {
    Start();
    WaitUntilSaveLoaded();
    Player().level = 37;
    Do("raise SAVE_DATA");
    Do("wait 0.1");
    // The record in memory still says level 37, so a save during the quit would bring it back
    // after the wipe. The flag has to be up before the restart.
    Pool::Get<Game>().isDebugReset = true;
    SecureStore::DeleteAll();
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Player().level, 1);
    EXPECT_EQ(Player().session, 1);
}

}  // namespace
}  // namespace Kavri

namespace Kavri {
namespace {

TEST_F(Saving, ASaveAskedForInEveryFrameWritesOnlyAsTheTimePlayedIsCounted) {
    Start();
    WaitUntilSaveLoaded();
    Wait(2);
    int writes = 0;
    // Counts the flushes that report a write. The lambda refers to a local variable, so it is
    // replaced by an empty listener before that variable goes.
    platform::ListenToFlushes([&writes](const platform::KeyValueStore&, bool written) { writes += written ? 1 : 0; });
    for (int frame = 0; frame < 120; ++frame) {
        Do("raise SAVE_DATA");
        Wait(1.0 / 60);
    }
    platform::ListenToFlushes({});
    // Two seconds: the time played twice, and nothing in between.
    EXPECT_GE(writes, 1);
    // About two writes are due in 120 frames of a sixtieth of a second; one more or less is
    // allowed for where the seconds fall.
    EXPECT_LE(writes, 3);

    // What a save holds besides is written at once.
    Do(R"(set PlayerData {"level": 41})");
    Do("raise SAVE_DATA");
    Wait(1.0 / 60);
    // A kill gives the game no quit to save in, so level 41 must have reached the disk in the one
    // frame before.
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Do("get PlayerData")["value"]["level"].AsInt(), 41);
}

}  // namespace
}  // namespace Kavri

namespace Kavri {
namespace {

/// A store in memory that writes down what reaches it, registered as the sink with no services about.
class SinkInMemory : public BaseController, public ISaveSink, public IDataService {
public:
    // The stored player is there from construction, before DataController asks for it. The
    // caller's string is kept by reference and must outlive this object.
    SinkInMemory(std::string* heard, std::string storedPlayer) : m_Heard(*heard) {
        m_Values[std::string(DataController::PLAYER_DATA_KEY)] = std::move(storedPlayer);
    }

    void LocateController() override { ISaveSink::Register(*this, *this); }
    IDataService& RecordStore() override { return *this; }
    void FinishSave() override { m_Heard += "finish "; }
    void OnQuitSaved() override { m_Heard += "quit "; }

    // Numbers go through SetString, so their keys are noted in the same list; the getters for
    // numbers give back the fallback whatever was stored.
    void SetInt(std::string_view key, int value) override { SetString(key, std::to_string(value)); }
    void SetFloat(std::string_view key, float value) override { SetString(key, std::to_string(value)); }
    void SetString(std::string_view key, std::string value) override {
        m_Heard += fmt::format("{} ", key);
        m_Values[std::string(key)] = std::move(value);
    }
    int GetInt(std::string_view, int fallback) override { return fallback; }
    float GetFloat(std::string_view, float fallback) override { return fallback; }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        const auto found = m_Values.find(std::string(key));
        return found != m_Values.end() ? found->second : std::string(fallback);
    }
    bool HasKey(std::string_view key) override { return m_Values.contains(std::string(key)); }
    void Save() override {}

private:
    std::string& m_Heard;
    std::map<std::string, std::string> m_Values;
};

TEST(SaveSink, ThePlayersRecordGoesThroughTheRegisteredSinkWhichEndsEachSaveAndHearsTheQuitLast) {
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    std::string heard;
    Make<EventController>().Children(Make<SinkInMemory>(&heard, R"({"level": 37})"), Make<DataController>()).Spawn();
    EXPECT_EQ(Pool::Get<PlayerSecret>().level, 37);

    // Drops what was noted during the start, so that the list holds the quit alone.
    heard.clear();
    TheWorld().quitting.Emit();
    // A list such as "PlayerData finish quit " meets both checks: each key is noted with a space
    // behind it, which is the space that " finish quit " begins with.
    EXPECT_TRUE(heard.starts_with("PlayerData ")) << heard;
    EXPECT_TRUE(heard.ends_with(" finish quit ")) << heard;
}

}  // namespace
}  // namespace Kavri
