#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

namespace fs = std::filesystem;

class SavesUnderFailure : public Scenario {
protected:
    PlayerSecret& Player() { return Pool::Get<PlayerSecret>(); }

    /// A player at this level whose gold is tied to it, so that a record mixed from two saves shows.
    void SaveLevel(int level) {
        Player().level = level;
        auto& gold = Player().hybridData.DictResource[ResourceType::Gold];
        gold = level * 10;
        Do("raise SAVE_DATA");
        Do("wait 0.05");
    }

    int Gold() { return Player().hybridData.Peek(ResourceType::Gold); }

    /// In a process of its own: starts the game, saves a level after level, and reports each save once it is done.
    [[noreturn]] void SaveForEver(int report) {
        Start();
        WaitUntilSaveLoaded();
        for (int level = 2;; ++level) {
            SaveLevel(level);
            if (write(report, &level, sizeof level) < 0) _exit(1);
        }
    }
};

TEST_F(SavesUnderFailure, AKillAtAnyMomentLeavesTheLastFinishedSave) {
    for (int round = 0; round < 8; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) SaveForEver(report[1]);
        close(report[1]);
        int finished = 0;
        ASSERT_GT(read(report[0], &finished, sizeof finished), 0);
        // From the middle of the first saves to well after them, at uneven moments.
        usleep(round * 23'000 + round * round * 1'300);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(report[0], &finished, sizeof finished) > 0) {
        }
        close(report[0]);

        const LogCapture errors;
        Start();
        WaitUntilSaveLoaded();
        EXPECT_FALSE(errors.Contains("damaged")) << round;
        // The save under way at the kill may have finished too.
        EXPECT_GE(Player().level, finished) << round;
        EXPECT_LE(Player().level, finished + 1) << round;
        EXPECT_EQ(Gold(), Player().level * 10) << round;
        harness.reset();
    }
}

/// Makes every file write fail, as a full disk does.
void FillTheDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
}

TEST_F(SavesUnderFailure, AFullDiskOrALockedFolderIsLoggedPlayedThroughAndKeepsTheEarlierSave) {
    constexpr uid_t kNobody = 65534;
    const fs::path data = options.device.dataFolder;
    struct Trouble {
        const char* name;
        std::function<void()> begin;
    };
    const Trouble troubles[] = {
        {"a full disk", FillTheDisk},
        {"a folder that cannot be written",
         [&] {
             for (const fs::path& inside : fs::directory_iterator(data)) chmod(inside.c_str(), 0444);
             chmod(data.c_str(), 0555);
             // Rights bind everybody but the superuser.
             if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
         }},
    };
    chmod(folder.Path().c_str(), 0755);
    Start();
    WaitUntilSaveLoaded();
    SaveLevel(5);
    harness->Quit();
    harness.reset();

    for (const Trouble& trouble : troubles) {
        const auto playThrough = [&] {
            trouble.begin();
            const LogCapture errors;
            Start();
            WaitUntilSaveLoaded();
            const bool wasRead = Player().level == 5;
            SaveLevel(9);
            Do("raise GamePlay.NEW_GAME");
            WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; }, 10);
            Do("board");
            harness->Quit();
            _exit(wasRead && errors.Contains("Cannot save") ? 0 : 1);
        };
        EXPECT_EXIT(playThrough(), testing::ExitedWithCode(0), "") << trouble.name;
        chmod(data.c_str(), 0755);
        for (const fs::path& inside : fs::directory_iterator(data)) chmod(inside.c_str(), 0644);

        Start();
        WaitUntilSaveLoaded();
        EXPECT_EQ(Player().level, 5) << trouble.name;
        EXPECT_EQ(Gold(), 50) << trouble.name;
        harness.reset();
    }
}

TEST_F(SavesUnderFailure, ADamagedSaveIsSetAsideAndThePlayerGoesOnFromWhatCanBeRead) {
    Start();
    WaitUntilSaveLoaded();
    SaveLevel(7);
    harness->Quit();
    harness.reset();
    // As a damaged byte in the name of the table would leave it.
    const fs::path save = options.device.dataFolder / platform::KeyValueStore::kFileName;
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "ALTER TABLE entries RENAME TO entriez", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    const LogCapture errors;
    Start();
    WaitUntilSaveLoaded();
    EXPECT_TRUE(errors.Contains("The save is damaged"));
    EXPECT_TRUE(fs::exists(fs::path(save) += ".damaged-1"));
    EXPECT_EQ(Player().level, 7);
    EXPECT_EQ(Gold(), 70);
}

}  // namespace
}  // namespace Kavri
