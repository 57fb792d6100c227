#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
protected:
    void SaveLevel(int level) const {
        KeyValueStore store(folder);
        store.SetInt("level", level);
        ASSERT_TRUE(store.Flush());
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "odd ?name%";
    fs::path file = folder / KeyValueStore::kFileName;
};

TEST_F(KeyValueStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const std::string binary("12\0é", 5);
    {
        KeyValueStore store(folder);
        store.SetInt("cleared", 1);
        store.Flush();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("text", binary);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        store.SetInt("unflushed", 1);
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"empty", "float", "int", "text"}));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), binary);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("text", 5), 5);
}

TEST_F(KeyValueStoreTest, RefusesASecondGame) {
    const KeyValueStore first(folder);
    EXPECT_THROW(KeyValueStore second(folder), FolderInUseError);
}

TEST_F(KeyValueStoreTest, SetsEachDamagedFileAside) {
    SaveLevel(1);
    const std::string damages[] = {std::string(5000, 'x'), ReadFile(file)->substr(0, 4200)};
    int count = 0;
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(WriteFile(file, damaged));
        const LogCapture log;
        SaveLevel(2);
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++count);
        EXPECT_TRUE(log.Contains(aside));
        EXPECT_EQ(ReadFile(aside), damaged);
        EXPECT_EQ(KeyValueStore(folder).GetInt("level"), 2);
    }
}

[[noreturn]] void FlushForEver(const fs::path& folder, int report) {
    KeyValueStore store(folder);
    for (int turn = store.GetInt("first") + 1;; ++turn) {
        store.SetInt("first", turn);
        store.SetString("middle", std::string(50'000, static_cast<char>('a' + turn % 26)));
        store.SetInt("zlast", turn);
        if (!store.Flush() || write(report, &turn, sizeof turn) < 0) _exit(1);
    }
}

TEST_F(KeyValueStoreTest, AKillLeavesTheLastFinishedFlush) {
    for (int round = 0; round < 12; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) FlushForEver(folder, report[1]);
        close(report[1]);
        int finished = 0;
        EXPECT_GT(read(report[0], &finished, sizeof finished), 0);
        usleep(round * 1700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(report[0], &finished, sizeof finished) > 0) {
        }
        close(report[0]);

        const KeyValueStore store(folder);
        const int turn = store.GetInt("first");
        EXPECT_GE(turn, finished);
        EXPECT_EQ(store.GetInt("zlast"), turn);
        EXPECT_TRUE(store.GetString("middle") == std::string(50'000, static_cast<char>('a' + turn % 26)));
    }
}

/// No file can be written to while this exists.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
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
        std::optional<FullDisk> full(std::in_place);
        KeyValueStore store(folder);
        EXPECT_EQ(store.GetInt("level"), 1);
        store.SetInt("level", 2);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        if (!doesSpaceReturn) continue;
        full.reset();
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(log.lines.size(), 2U);
    EXPECT_EQ(KeyValueStore(folder).GetInt("level"), 2);
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeWrittenIsStillRead) {
    constexpr uid_t kNobody = 65534;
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
        _exit(store.Flush() ? 0 : 1);
    };
    chmod(temporary.Path().c_str(), 0755);
    for (const bool isJournalLeft : {true, false}) {
        EXPECT_EXIT(killAfterSaving(), testing::ExitedWithCode(0), "");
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
