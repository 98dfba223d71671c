/*
 * Measures saving and loading a large player profile through the real file store, with and without
 * syncing to disk. SaveSetup wires the services into a locator, builds the store on a temporary
 * folder and deletes that folder at the end. Each benchmark makes its own setup and profile before
 * its timed loop, so only the store's work is counted.
 */
#include "businesslogic/debug/IDebugService.h"
#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/FakeGameSettings.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFileStore.h"
#include "businesslogic/save/SerializeService.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/PosixFileSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace ov;

// Drops all messages, so logging adds no output and next to no time to the figures.
class QuietDebugService : public businesslogic::IDebugService {
public:
    void Log(const std::string&) override {}
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}
};

// A well-played profile: every ingredient in the storage, a full garden, a long recipe chain.
data::PlayerProfileEntity LargeProfile() {
    // 48 entries, with ids 201 to 248.
    std::vector<data::SerializableIngredientData> ingredients;
    for (int id = 201; id < 249; ++id) {
        ingredients.emplace_back(id, id * 3);
    }
    std::vector<data::SerializableBushMetaData> bushes;
    bushes.reserve(12);
    // 12 bushes with ids 101 to 112. The last value needs 64 bits and differs by slot, so no two
    // entries are the same.
    for (int slot = 0; slot < 12; ++slot) {
        bushes.emplace_back(slot, 101 + slot, slot, 638'400'000'000'000'000LL + slot);
    }
    std::vector<int> recipes;
    // 15 recipes, 251 to 265.
    for (int recipe = 251; recipe < 266; ++recipe) {
        recipes.push_back(recipe);
    }
    return data::PlayerProfileEntity(
        -1739587184, 123456, ingredients, bushes, recipes, 1, true,
        std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6}), true, true,
        638'400'000'000'000'000LL);
}

// The folder name holds only the process id, so two setups alive at once would share a folder and
// the first to go would delete the other's files. The benchmarks avoid this by keeping the setup
// local to each function.
struct SaveSetup {
    explicit SaveSetup(businesslogic::FileDurability durability)
        : folder(std::filesystem::temp_directory_path() /
                 ("orvanta-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        // Services that take the locator are created after the ones they may look up have been
        // added, so keep this order when adding another.
        auto locator = std::make_shared<common::SimpleLocator>();
        locator->Add<businesslogic::IDebugService>(std::make_shared<QuietDebugService>());
        locator->Add<businesslogic::IFileService>(std::make_shared<businesslogic::FileService>(
            locator, std::make_shared<engine::PosixFileSystem>(), folder, durability));
        locator->Add<businesslogic::IJsonService>(std::make_shared<businesslogic::JsonService>());
        locator->Add<data::IGameSettingsFactory>(
            std::make_shared<businesslogic::testing::FakeGameSettingsFactory>(std::vector<int>{},
                                                                              std::vector<int>{}));
        locator->Add<businesslogic::ISerializeService>(
            std::make_shared<businesslogic::SerializeService>(locator));
        store = std::make_unique<businesslogic::SaveFileStore>(
            locator,
            std::make_shared<businesslogic::EncryptionService>(nullptr, "0123456789abcdef0123456789abcdef"),
            (folder / "orvanta_save_1").string());
    }
    // The body runs before the members are destroyed, so the store still exists while its folder
    // is removed. The error code keeps a failed removal from throwing out of the destructor.
    ~SaveSetup() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::unique_ptr<businesslogic::SaveFileStore> store;
};

// JSON, AES, Base64, container and the atomic rename; fsync is left out here and measured below.
void BM_SaveWithoutFsync(benchmark::State& state) {
    SaveSetup setup(businesslogic::FileDurability::Unsynced);
    const data::PlayerProfileEntity profile = LargeProfile();
    // Every pass writes the same path, so all but the first replace an existing save.
    for (auto _ : state) {
        benchmark::DoNotOptimize(setup.store->Save(profile));
    }
}
BENCHMARK(BM_SaveWithoutFsync)->Unit(benchmark::kMicrosecond);

// Differs from the benchmark above only in durability, so the gap between the two is the price of
// syncing. That price depends on where the temporary folder lives: on a memory-backed file system
// it nearly vanishes.
void BM_SaveWithFsync(benchmark::State& state) {
    SaveSetup setup(businesslogic::FileDurability::Synced);
    const data::PlayerProfileEntity profile = LargeProfile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(setup.store->Save(profile));
    }
}
BENCHMARK(BM_SaveWithFsync)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    SaveSetup setup(businesslogic::FileDurability::Unsynced);
    // Load needs a file to read, so one save is made before timing starts. The file has just been
    // written, so reads will normally come from the system's file cache and the figure mostly
    // shows decoding, not disk speed.
    setup.store->Save(LargeProfile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(setup.store->Load());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

} // namespace
