/*
 * Puts the store through what can happen to a save: ordinary use, a second game, damaged files, a
 * kill in the middle of writing, a full disk and missing rights. A store holds its folder while it
 * lives, so the tests close one before they open the next or touch its files. Damage is made by
 * editing the bytes of the SQLite file or its journal, then the next store has to log it, keep the
 * damaged file under another name and save what it could read. Tests that need a process to die or
 * to lose its rights do so in a child.
 */
#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
protected:
    // The store is closed on return, which frees the folder and leaves the save in the main file.
    // A failed assertion here ends only this helper, not the test that called it.
    void SaveLevel(int level) const {
        KeyValueStore store(folder);
        store.SetInt("level", level);
        ASSERT_TRUE(store.Flush());
    }

    TemporaryFolder temporary;
    // A space, "?" and "%" have meanings in an address, so a path handed to SQLite in that form
    // without escaping would open something else. Nothing here creates the folder; the store has
    // to.
    fs::path folder = temporary.Path() / "odd ?name%";
    fs::path file = folder / KeyValueStore::kFileName;
};

TEST_F(KeyValueStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // Five bytes: two digits, a zero byte and the two bytes of "é".
    const std::string binary("12\0é", 5);
    {
        KeyValueStore store(folder);
        store.SetInt("cleared", 1);
        store.Flush();
        // Takes effect on disk with the next Flush, and the values set after it are kept.
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("text", binary);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        // Closing the store does not save, so this key must be missing below.
        store.SetInt("unflushed", 1);
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"empty", "float", "int", "text"}));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), binary);
    // A stored empty text is a value and does not give way to the fallback.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    // A value of another kind counts as missing: the text begins with "12", yet it is not read as
    // a number.
    EXPECT_EQ(store.GetInt("text", 5), 5);
}

TEST_F(KeyValueStoreTest, RefusesASecondGame) {
    const KeyValueStore first(folder);
    EXPECT_THROW(KeyValueStore second(folder), FolderInUseError);
}

TEST_F(KeyValueStoreTest, SetsEachDamagedFileAside) {
    SaveLevel(1);
    // The first is no database at all. The second keeps the first page of 4096 bytes and 104 bytes
    // of the next, so its header still looks right.
    const std::string damages[] = {std::string(5000, 'x'), ReadFile(file)->substr(0, 4200)};
    int count = 0;
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(WriteFile(file, damaged));
        const LogCapture log;
        // Opening sets the damaged file aside, and the flush then starts a new one in its place.
        SaveLevel(2);
        // The number rises with each damaged file, so an earlier one is not overwritten.
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++count);
        EXPECT_TRUE(log.Contains(aside));
        EXPECT_EQ(ReadFile(aside), damaged);
        EXPECT_EQ(KeyValueStore(folder).GetInt("level"), 2);
    }
}

/// Changes a save that is shut as a player leaves it, through SQLite itself.
void Alter(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The page of the file where SQLite keeps that table or index.
int64_t RootPage(const fs::path& file, const std::string& name) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, ("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").c_str(), -1, &row,
                       nullptr);
    // SQLite counts pages from 1, so 0 can stand for a name that was not found.
    const int64_t page = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int64(row, 0) : 0;
    sqlite3_finalize(row);
    sqlite3_close(database);
    return page;
}

/// Changes one byte of the key "level" where the table or its index keeps it: SQLite's quick check passes either.
void ChangeKeyIn(const fs::path& file, const std::string& tableOrIndex) {
    constexpr size_t kPage = 4096;
    std::string bytes = *ReadFile(file);
    // Page 2, for example, begins at byte 4096.
    const size_t page = (RootPage(file, tableOrIndex) - 1) * kPage;
    const size_t key = bytes.find("level", page);
    // Fails both when the key is missing, as npos is larger than any offset, and when it was found
    // in some later page.
    ASSERT_LT(key, page + kPage);
    // The key becomes "mevel". Its length stays the same, so the record around it can still be
    // read.
    bytes[key] = 'm';
    ASSERT_TRUE(WriteFile(file, bytes));
}

TEST_F(KeyValueStoreTest, DamageThatSQLiteWouldPassOverIsSetAsideAndWhatCanBeReadIsKept) {
    constexpr size_t kPage = 4096;
    const auto inIndex = [&] {
        // The kind of the index's page changed: reading the table never looks at it, the check does.
        std::string bytes = *ReadFile(file);
        // The first byte of such a page tells its kind, and 0x7f is none that SQLite has.
        bytes[(RootPage(file, "sqlite_autoindex_entries_1") - 1) * kPage] = 0x7f;
        ASSERT_TRUE(WriteFile(file, bytes));
    };
    // The name is captured by value, because the parameter is gone by the time the returned
    // function runs.
    const auto inKeyOf = [&](const char* name) { return [&, name] { ChangeKeyIn(file, name); }; };
    // A key is kept twice, in its row and in the index, so changing one copy leaves the other to
    // find the value by. The renamed table has a quotation mark in its name, entr"es, which has to
    // be quoted properly to be read. An empty file holds nothing, so GetInt gives 0.
    const struct {
        const char* damage;
        std::function<void()> make;
        const char* logged;
        int level;  ///< What can still be read.
    } cases[] = {
        {"a changed index", inIndex, "is damaged", 1},
        {"a key changed in its row", inKeyOf("entries"), "missing from index", 1},
        {"a key changed in the index", inKeyOf("sqlite_autoindex_entries_1"), "missing from index", 1},
        {"a renamed table", [&] { Alter(file, "ALTER TABLE entries RENAME TO \"entr\"\"es\""); }, "table", 1},
        {"an empty file", [&] { ASSERT_TRUE(WriteFile(file, "")); }, "the file is empty", 0},
    };
    int count = 0;
    for (const auto& [damage, make, logged, level] : cases) {
        SaveLevel(1);
        make();
        const std::string before = *ReadFile(file);
        {
            const LogCapture log;
            const KeyValueStore store(folder);
            // The file is read, and the damage met, by the first use.
            EXPECT_EQ(store.GetInt("level"), level) << damage;
            EXPECT_TRUE(log.Contains(logged)) << damage;
            const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++count);
            EXPECT_TRUE(log.Contains(aside)) << damage;
            EXPECT_EQ(ReadFile(aside), before) << damage;
        }
        // The save begun from it is sound, and holds what was read.
        const LogCapture log;
        EXPECT_EQ(KeyValueStore(folder).GetInt("level"), level) << damage;
        EXPECT_TRUE(log.lines.empty()) << damage;
    }
}

// SQLite alone would stop at the first journal frame whose checksum is wrong and say nothing, so
// finished saves would vanish unnoticed.
TEST_F(KeyValueStoreTest, AJournalDamagedAfterItsSavesIsSetAsideNotPassedOver) {
    SaveLevel(1);
    std::string database, journal;
    {
        KeyValueStore store(folder);
        // While the store is open, these two saves are only in the journal, and the main file
        // still holds level 1.
        for (const int level : {2, 3}) {
            store.SetInt("level", level);
            ASSERT_TRUE(store.Flush());
        }
        // As a kill would leave them.
        database = *ReadFile(file);
        // The journal opens with a header of 32 bytes and each page in it follows 24 more, so the
        // byte changed below is 100 bytes into the first page.
        journal = *ReadFile(fs::path(file) += "-wal");
    }
    // A byte in the page of the first save after it.
    journal[32 + 24 + 100] ^= 1;
    // Closing the store folded the journal into the main file, so both copies are put back as they
    // were.
    ASSERT_TRUE(WriteFile(file, database));
    ASSERT_TRUE(WriteFile(fs::path(file) += "-wal", journal));

    const LogCapture log;
    const KeyValueStore store(folder);
    // Level 3 is lost along with level 2, since nothing after a damaged frame is taken.
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_TRUE(log.Contains("a finished save in the journal is damaged"));
    EXPECT_EQ(ReadFile(fs::path(file) += ".damaged-1-wal"), journal);
}

TEST_F(KeyValueStoreTest, AStoreThatIsNeverUsedReadsItsFileAndLetsTheNextOneIn) {
    SaveLevel(4);
    // Each turn would throw if the store before it still held the folder.
    for (int turn = 0; turn < 20; ++turn) (void)KeyValueStore(folder);
    EXPECT_EQ(KeyValueStore(folder).GetInt("level"), 4);
}

[[noreturn]] void FlushForEver(const fs::path& folder, int report) {
    KeyValueStore store(folder);
    // Continues from the saved number, so it keeps rising over the rounds. Each flush writes the
    // same turn into three keys, with a text of a dozen pages between the numbers, so a
    // half-written save would show as values that disagree.
    for (int turn = store.GetInt("first") + 1;; ++turn) {
        store.SetInt("first", turn);
        store.SetString("middle", std::string(50'000, static_cast<char>('a' + turn % 26)));
        store.SetInt("zlast", turn);
        // Reported only after Flush has returned, so a number in the pipe stands for a finished
        // save.
        if (!store.Flush() || write(report, &turn, sizeof turn) < 0) _exit(1);
    }
}

TEST_F(KeyValueStoreTest, AKillLeavesTheLastFinishedFlush) {
    for (int round = 0; round < 12; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) FlushForEver(folder, report[1]);
        // Otherwise this process would hold the pipe open itself, and the reading loop below would
        // never come to its end.
        close(report[1]);
        int finished = 0;
        EXPECT_GT(read(report[0], &finished, sizeof finished), 0);
        // From 0 to 18.7 milliseconds, so the kill falls at different points of a flush.
        usleep(round * 1700);
        kill(child, SIGKILL);
        // The child has to be gone before the folder is opened again.
        waitpid(child, nullptr, 0);
        while (read(report[0], &finished, sizeof finished) > 0) {
        }
        close(report[0]);

        const KeyValueStore store(folder);
        const int turn = store.GetInt("first");
        // May be one ahead: the kill can come after a flush has finished but before it was
        // reported.
        EXPECT_GE(turn, finished);
        EXPECT_EQ(store.GetInt("zlast"), turn);
        EXPECT_TRUE(store.GetString("middle") == std::string(50'000, static_cast<char>('a' + turn % 26)));
    }
}

/// No file can be written to while this exists.
class FullDisk {
public:
    FullDisk() {
        // Without this the signal sent for passing the limit would end the process, and no write
        // would get to fail.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Only the soft limit is lowered; with the hard one left alone, the destructor can raise
        // it again.
        const rlimit none{0, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheEarlierSaveAndTheChangesWait) {
    SaveLevel(1);
    const LogCapture log;
    for (const bool doesSpaceReturn : {false, true}) {
        // Declared before the store, so in the first turn the disk is still full when the store
        // closes and its change is lost. The second turn therefore finds level 1 again.
        std::optional<FullDisk> full(std::in_place);
        KeyValueStore store(folder);
        EXPECT_EQ(store.GetInt("level"), 1);
        store.SetInt("level", 2);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        if (!doesSpaceReturn) continue;
        full.reset();
        // The change was kept in memory through both failures and needs no second SetInt.
        EXPECT_TRUE(store.Flush());
    }
    // Four flushes failed, but each store logs its trouble once.
    EXPECT_EQ(log.lines.size(), 2U);
    EXPECT_EQ(KeyValueStore(folder).GetInt("level"), 2);
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeWrittenIsStillRead) {
    constexpr uid_t kNobody = 65534;
    // Run inside EXPECT_EXIT, so giving up root and leaving affect only a child process. Root
    // ignores file rights, hence the change of user. It leaves with 0 if all held, 1 if not and 2
    // if the user could not be changed.
    const auto playWithoutRights = [&] {
        const LogCapture log;
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        KeyValueStore store(folder);
        const bool wasRead = store.GetInt("level") == 1;
        store.SetInt("level", 2);
        _exit(wasRead && !store.Flush() && log.Contains("Cannot save") ? 0 : 1);
    };
    const auto killAfterSaving = [&] {
        KeyValueStore store(folder);
        store.SetInt("level", 1);
        // Leaves without running destructors, so the journal stays beside the save as after a
        // kill.
        _exit(store.Flush() ? 0 : 1);
    };
    const auto playDamagedWithoutRights = [&] {
        const LogCapture log;
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        KeyValueStore store(folder);
        const bool wasRead = store.GetInt("level") == 1;
        store.SetInt("level", 2);
        _exit(wasRead && !store.Flush() && log.Contains("missing from index") ? 0 : 1);
    };
    // The other user has to be able to pass through this folder to reach the save.
    chmod(temporary.Path().c_str(), 0755);
    // A damaged save that cannot be set aside is read as far as it can be, and never written over.
    SaveLevel(1);
    ChangeKeyIn(file, "entries");
    const std::string damaged = *ReadFile(file);
    chmod(file.c_str(), 0444);
    // Without write permission on the folder, nothing in it can be renamed or created.
    chmod(folder.c_str(), 0555);
    EXPECT_EXIT(playDamagedWithoutRights(), testing::ExitedWithCode(0), "");
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadFile(file), damaged);
    fs::remove_all(folder);
    for (const bool isJournalLeft : {true, false}) {
        EXPECT_EXIT(killAfterSaving(), testing::ExitedWithCode(0), "");
        // Opening and closing the store normally folds the journal in, so this round has the main
        // file alone.
        if (!isJournalLeft) SaveLevel(1);
        for (const fs::path& inside : ListFiles(folder)) chmod(inside.c_str(), 0444);
        chmod(folder.c_str(), 0555);
        EXPECT_EXIT(playWithoutRights(), testing::ExitedWithCode(0), "") << isJournalLeft;
        chmod(folder.c_str(), 0755);
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace platform
