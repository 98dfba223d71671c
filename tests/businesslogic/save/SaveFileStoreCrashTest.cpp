/*
 * Kills a saving process again and again and checks that the save file left behind is still one
 * whole profile. In each round a forked child saves in an endless loop, signals its first save
 * through a pipe, and gets SIGKILL after a random delay. The parent waits for its end and loads
 * the file with its own copy of the store. The profile's fields are derived from its gold value,
 * which lets the parent notice a mix of two saves.
 */
#include "businesslogic/save/SaveFileStore.h"

#include "SaveTestSupport.h"
#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "engine/core/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace ov::businesslogic {
namespace {

using namespace ov::businesslogic::testing;

constexpr int KILLS = 50;

// Several fields follow from the gold, so parts of two different saves do not fit together. Gold
// 100003 gives an ingredient count of 1 (100003 % 7), three passed steps (100003 % 5) and a delay
// of 4000100003.
data::PlayerProfileEntity ProfileWithGold(int gold) {
    return data::PlayerProfileEntity(1, gold, {{201, gold % 7}}, {{0, 101, 0, gold}}, {251}, 1, true,
                                     std::make_shared<std::vector<int>>(std::vector<int>(gold % 5, 1)), true,
                                     true, 4'000'000'000LL + gold);
}

// A process that saves in a loop is killed at random moments; whatever moment it dies at, the save
// file must load, and hold one whole profile.
TEST(SaveFileStoreCrashTest, SaveKilledAtAnyMomentLeavesALoadableFile) {
    TemporaryFolder folder;
    auto locator = LocatorWith(std::make_shared<RecordingDebugService>());
    // The real file system is used, since the test is about what a killed process leaves on disk.
    // The services go in before the store is built because its constructor throws without them.
    locator->Add<IFileService>(
        std::make_shared<FileService>(locator, std::make_shared<engine::PosixFileSystem>(), folder.Path()));
    locator->Add<IJsonService>(std::make_shared<JsonService>());
    locator->Add<data::IGameSettingsFactory>(
        std::make_shared<FakeGameSettingsFactory>(std::vector<int>{201}, std::vector<int>{101}));
    locator->Add<ISerializeService>(std::make_shared<SerializeService>(locator));
    const auto encryption = std::make_shared<EncryptionService>(nullptr, "crash-test-key-1");
    const std::string savePath = (folder.Path() / "orvanta_save_1").string();
    SaveFileStore store(locator, encryption, savePath);
    ASSERT_TRUE(store.Save(ProfileWithGold(0)));

    // The seed changes with every run and is printed on failure. It brings back the same delays,
    // though not the same scheduling of the two processes.
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
    for (int round = 1; round <= KILLS; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            // The loop has no end of its own: the child leaves it by the kill or by one of the two
            // exit codes, which tell a failed save from a failed signal.
            for (int i = 0;; ++i) {
                if (!store.Save(ProfileWithGold(round * 100000 + i))) {
                    // _Exit skips the exit handlers and static destructors the child inherited
                    // from the test process.
                    std::_Exit(3);
                }
                // After its first save the child tells the parent, so a slow start on a busy machine
                // never turns the round into a kill before any write.
                if (i == 0 && ::write(started[1], "s", 1) != 1) {
                    std::_Exit(4);
                }
            }
        }
        ::close(started[1]);
        char signal = 0;
        // The parent has closed its own write end, so if the child dies early the read returns 0
        // instead of blocking forever.
        ASSERT_EQ(::read(started[0], &signal, 1), 1) << "the saving child died before its first save";
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting first makes sure that no write is still running when the file is loaded, and it
        // reaps the child.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed on its own, status " << status;

        const SaveLoadResult loaded = store.Load();
        ASSERT_EQ(loaded.Status, SaveLoadStatus::Loaded)
            << "round " << round << " (seed " << seed << "): " << loaded.Error;
        const int gold = loaded.Profile->GoldData();
        EXPECT_EQ(loaded.Profile->RewardedGoldDelay(), 4'000'000'000LL + gold) << "a torn profile";
        EXPECT_EQ(loaded.Profile->IngredientsData().at(0).Count, gold % 7) << "a torn profile";
        // Round 3 starts at gold 300000, so a smaller value would be a leftover from an earlier
        // round.
        EXPECT_GE(gold, round * 100000) << "the file must hold a save of this round";
    }
    // A rejected load would have moved the file to such a name.
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "orvanta_save_1.bad").empty());
}

} // namespace
} // namespace ov::businesslogic
