/*
 * Runs SaveFileStore against real files in a temporary folder, with real encryption and JSON and a
 * fixed clock. A profile passes through JSON, cipher, Base64 and container on its way to the save
 * file and its copy, and Load peels the layers off in reverse, naming the one that fails. The
 * tests pin what the store does next: set the bad file aside, fall back to the copy, carry over
 * records of unknown content, or stop saving. Load has to come before Save for those last two,
 * because the store remembers what it met.
 */
#include "businesslogic/save/SaveFileStore.h"

#include "SaveTestSupport.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SerializeService.h"
#include "data/profile/ProfileJson.h"
#include "engine/core/PosixFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace ov::businesslogic::testing;

const std::string KEY = "orvanta-test-key";
// 2024-05-01 12:34:56 UTC.
const std::chrono::system_clock::time_point NOW{std::chrono::seconds(1714566896)};

// Gold is the one value tests vary, to tell which save they read back. The rest sits at awkward
// places: a bush at position -1, a consent of -1, and times of 3'000'000'000 and 9'000'000'000
// that overflow 32 bits. The ingredient and bush IDs are all known to the fixture's content, so
// loading this profile keeps nothing aside.
data::PlayerProfileEntity SampleProfile(int gold = 120) {
    return data::PlayerProfileEntity(
        77, gold, {{201, 3}, {2010, 1}}, {{0, 101, -1, 0}, {1, 1030, 2, 3'000'000'000LL}}, {251}, -1, true,
        std::make_shared<std::vector<int>>(std::vector<int>{0, 1}), true, false, 9'000'000'000LL);
}

// The fixture's content knows ingredients 201 and 2010 and bushes 101 and 1030; any other ID
// counts as unknown in these tests. The log provider is installed globally, so the destructor
// takes it out again before the fixture's members go away.
class SaveFileStoreTest : public ::testing::Test {
protected:
    SaveFileStoreTest() {
        locator->Add<IFileService>(std::make_shared<FileService>(
            locator, std::make_shared<engine::PosixFileSystem>(), folder.Path()));
        locator->Add<IJsonService>(std::make_shared<JsonService>());
        locator->Add<data::IGameSettingsFactory>(std::make_shared<FakeGameSettingsFactory>(
            std::vector<int>{201, 2010}, std::vector<int>{101, 1030}));
        locator->Add<ISerializeService>(std::make_shared<SerializeService>(locator));
        common::Log::Init(logProvider);
    }
    ~SaveFileStoreTest() override { common::Log::Init(nullptr); }

    std::string SavePath() const { return (folder.Path() / "orvanta_save_1").string(); }
    // Each call gives a store with no memory of earlier loads, as after a restart of the game; the
    // folder and the key are what stores share. The clock stands still at NOW, which makes backup
    // names predictable.
    std::unique_ptr<SaveFileStore> NewStore() {
        return std::make_unique<SaveFileStore>(locator, encryption, SavePath(), [] { return NOW; });
    }
    // The save file's JSON text, read past every layer.
    std::string StoredJson() {
        return encryption->Decrypt(BinaryStringContainer::Read(ReadBytes(SavePath())));
    }
    // Writes the save file alone, without the copy that Save would leave beside it. It also skips
    // the profile mapping, so a test can store records and values that a profile would not
    // produce.
    void WriteJsonFile(const std::string& json) {
        WriteBytes(SavePath(), BinaryStringContainer::Write(encryption->Encrypt(json)));
    }

    TemporaryFolder folder;
    std::shared_ptr<RecordingLogProvider> logProvider = std::make_shared<RecordingLogProvider>();
    std::shared_ptr<common::SimpleLocator> locator = LocatorWith(std::make_shared<RecordingDebugService>());
    std::shared_ptr<EncryptionService> encryption = std::make_shared<EncryptionService>(nullptr, KEY);
};

TEST_F(SaveFileStoreTest, SavedProfileLoadsBackWithEveryField) {
    const data::PlayerProfileEntity saved = SampleProfile();
    // One store saves and another loads, so the profile can only have come from the file.
    ASSERT_TRUE(NewStore()->Save(saved));
    const std::string firstFile = ReadBytes(SavePath());

    const SaveLoadResult result = NewStore()->Load();
    ASSERT_EQ(result.Status, SaveLoadStatus::Loaded);
    ASSERT_NE(result.Profile, nullptr);
    // Both sides are cast to the interface to use the same JSON mapping that writes a save.
    // Comparing the JSON covers all written fields at once, including lists and their order.
    EXPECT_EQ(nlohmann::ordered_json(static_cast<const data::IPlayerProfileEntity&>(*result.Profile)),
              nlohmann::ordered_json(static_cast<const data::IPlayerProfileEntity&>(saved)));
    EXPECT_EQ(result.Profile->AdsTrackingConsent(), -1);
    EXPECT_EQ(result.Profile->RewardedGoldDelay(), 9'000'000'000LL);
    EXPECT_THAT(logProvider->warnings, IsEmpty());

    ASSERT_TRUE(NewStore()->Save(saved));
    EXPECT_NE(ReadBytes(SavePath()), firstFile) << "every save draws a new initialisation vector";
}

// A missing file has its own status and logs no warning, so a new player is not treated like one
// whose save was damaged. The profile is null in this case.
TEST_F(SaveFileStoreTest, MissingFileIsAFirstRunWithoutErrors) {
    const SaveLoadResult result = NewStore()->Load();
    EXPECT_EQ(result.Status, SaveLoadStatus::Missing);
    EXPECT_EQ(result.Profile, nullptr);
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

// One way to spoil a save, with the layer that must refuse it. The bytes that make returns are
// written as they are, so it has to build its own container when it replaces the text.
struct DamagedFileCase {
    std::string name;
    // Makes the damaged file's bytes from a good file and the store's encryption.
    std::function<std::string(const std::string& goodFile, EncryptionService& encryption)> make;
    SaveLayer layer;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DamagedFileCase& c, std::ostream* os) {
    *os << c.name;
}

std::string ContainerOf(const std::string& text) {
    return BinaryStringContainer::Write(text);
}

// A wrong key now and then still meets valid padding; take a text whose padding it does not meet.
std::string UnderAnotherKey(EncryptionService& right) {
    // Each Encrypt draws a new initialisation vector, so every pass yields a different text under
    // the same wrong key. The loop ends with the first one that Decrypt refuses; without it the
    // WrongKey case would now and then get past the cipher and fail in the Json layer instead.
    EncryptionService other(nullptr, "another-key-16ch");
    for (;;) {
        const std::string text = other.Encrypt(R"({"_goldData":1})");
        try {
            right.Decrypt(text);
        } catch (const SaveFormatError&) {
            return ContainerOf(text);
        }
    }
}

// WithParamInterface adds only the parameter to the fixture. TestWithParam would bring in a second
// ::testing::Test base beside the one from SaveFileStoreTest.
class DamagedSaveFileTest : public SaveFileStoreTest,
                            public ::testing::WithParamInterface<DamagedFileCase> {};

// One mistyped field must not cost the player every earlier save: the damaged file is kept aside and the
// copy of the last good save loads in its place.
TEST_P(DamagedSaveFileTest, IsKeptAsABackupAndItsEarlierCopyLoadsInItsPlace) {
    // Save writes the file and its copy; the next lines overwrite only the file, so the copy still
    // holds the sample profile.
    ASSERT_TRUE(NewStore()->Save(SampleProfile()));
    const std::string damaged = GetParam().make(ReadBytes(SavePath()), *encryption);
    WriteBytes(SavePath(), damaged);

    auto store = NewStore();
    const SaveLoadResult result = store->Load();
    // Rejected does not mean there is no profile: the status speaks of the save file, while
    // RestoredFromCopy and Profile tell what was found instead. Callers have to look at both.
    EXPECT_EQ(result.Status, SaveLoadStatus::Rejected);
    EXPECT_EQ(result.RejectedBy, GetParam().layer);
    EXPECT_TRUE(result.RestoredFromCopy);
    ASSERT_NE(result.Profile, nullptr);
    EXPECT_EQ(nlohmann::ordered_json(static_cast<const data::IPlayerProfileEntity&>(*result.Profile)),
              nlohmann::ordered_json(static_cast<const data::IPlayerProfileEntity&>(SampleProfile())));

    const std::string backupName = "orvanta_save_1.bad-20240501123456";
    // Exactly two warnings: first why the file was refused and where it went, then what replaced
    // it.
    ASSERT_EQ(logProvider->warnings.size(), 2u);
    EXPECT_THAT(logProvider->warnings[0],
                HasSubstr(std::string("the ") + ToString(GetParam().layer) + " layer"));
    EXPECT_THAT(logProvider->warnings[0], HasSubstr(backupName));
    EXPECT_THAT(logProvider->warnings[1], HasSubstr("replaced by its earlier copy " + store->CopyPath()));
    EXPECT_EQ(result.Backup, (folder.Path() / backupName).string());
    EXPECT_EQ(ReadBytes(result.Backup), damaged);
    // The damaged file was moved, not duplicated, and Load does not write the copy back in its
    // place. Until the next save the copy is the one good file.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // The next save writes a fresh file and copy and leaves the backup alone.
    ASSERT_TRUE(store->Save(SampleProfile(5)));
    EXPECT_EQ(NewStore()->Load().Profile->GoldData(), 5);
    EXPECT_EQ(ReadBytes(store->CopyPath()), ReadBytes(SavePath()));
    EXPECT_EQ(ReadBytes(result.Backup), damaged);
}

// With no good file left the profile is null and the caller has to start from the default. Both
// damaged files get the suffix after their own name, so .bad-20240501123456 and
// .prev.bad-20240501123456 stand side by side. Two warnings still suffice, because the second one
// covers the copy.
TEST_P(DamagedSaveFileTest, WithItsCopyDamagedTooBothAreKeptAndTheDefaultFollows) {
    ASSERT_TRUE(NewStore()->Save(SampleProfile()));
    const std::string damaged = GetParam().make(ReadBytes(SavePath()), *encryption);
    auto store = NewStore();
    WriteBytes(SavePath(), damaged);
    WriteBytes(store->CopyPath(), damaged);

    const SaveLoadResult result = store->Load();
    EXPECT_EQ(result.Status, SaveLoadStatus::Rejected);
    EXPECT_FALSE(result.RestoredFromCopy);
    EXPECT_EQ(result.Profile, nullptr);
    ASSERT_EQ(logProvider->warnings.size(), 2u);
    EXPECT_THAT(logProvider->warnings[1], HasSubstr("starting from the default profile"));
    EXPECT_THAT(FilesStartingWith(folder.Path(), "orvanta_save_1"),
                ElementsAre("orvanta_save_1.bad-20240501123456", "orvanta_save_1.prev.bad-20240501123456"));
    EXPECT_EQ(ReadBytes(folder.Path() / "orvanta_save_1.prev.bad-20240501123456"), damaged);
}

// The cases go inward layer by layer, and each is good up to the layer it names. ContainerOf wraps
// a bad text in a valid container, and e.Encrypt wraps bad JSON in a valid cipher text, so an
// outer layer cannot refuse it first. An empty file fails in the container, while a good container
// around an empty text fails one step later, in Base64.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveFileTest,
    ::testing::Values(
        DamagedFileCase{"CutInHeader",
                        [](const std::string& good, EncryptionService&) { return good.substr(0, 9); },
                        SaveLayer::Container},
        DamagedFileCase{"CutInString",
                        [](const std::string& good, EncryptionService&) { return good.substr(0, 60); },
                        SaveLayer::Container},
        DamagedFileCase{"WrongRecordType",
                        [](const std::string& good, EncryptionService&) {
                            std::string bytes = good;
                            // The length and everything else stay as they were, so the byte at
                            // offset 17 alone has to cause the refusal.
                            bytes[17] = 0x07;
                            return bytes;
                        },
                        SaveLayer::Container},
        DamagedFileCase{"EmptyFile", [](const std::string&, EncryptionService&) { return std::string(); },
                        SaveLayer::Container},
        DamagedFileCase{"EmptyText", [](const std::string&, EncryptionService&) { return ContainerOf(""); },
                        SaveLayer::Base64},
        DamagedFileCase{"BadBase64",
                        [](const std::string&, EncryptionService&) { return ContainerOf("not*base64=="); },
                        SaveLayer::Base64},
        DamagedFileCase{"TruncatedCipherText",
                        [](const std::string& good, EncryptionService&) {
                            const std::string text = BinaryStringContainer::Read(good);
                            // Eight characters are two whole Base64 groups, so the shorter text
                            // still decodes. What is lost is four to six bytes of cipher text, and
                            // that shows only when it is decrypted.
                            return ContainerOf(text.substr(0, text.size() - 8));
                        },
                        SaveLayer::Cipher},
        DamagedFileCase{"WrongKey",
                        [](const std::string&, EncryptionService& right) { return UnderAnotherKey(right); },
                        SaveLayer::Cipher},
        DamagedFileCase{"BadJson",
                        [](const std::string&, EncryptionService& e) {
                            // The object stops after a comma, which is a syntax error; the next
                            // case parses well but has an array where gold needs a number.
                            return ContainerOf(e.Encrypt(R"({"_goldData":12,)"));
                        },
                        SaveLayer::Json},
        DamagedFileCase{"JsonOfTheWrongShape",
                        [](const std::string&, EncryptionService& e) {
                            return ContainerOf(e.Encrypt(R"({"_goldData":[12]})"));
                        },
                        SaveLayer::Json},
        // Deeply nested values would overflow the stack when copied or written.
        DamagedFileCase{"JsonNestedTooDeep",
                        [](const std::string&, EncryptionService& e) {
                            const std::size_t levels = 100'000;
                            return ContainerOf(e.Encrypt(R"({"_future":)" + std::string(levels, '[') +
                                                         std::string(levels, ']') + "}"));
                        },
                        SaveLayer::Json}),
    CaseName());

TEST_F(SaveFileStoreTest, PathThatCannotBeReadIsAFileLayerRejection) {
    // A folder exists under the save's name but has no bytes to read, so the refusal comes from
    // the File layer, before the container is looked at. No save was made, hence the "(none)" for
    // the copy.
    std::filesystem::create_directory(SavePath());
    const SaveLoadResult result = NewStore()->Load();
    EXPECT_EQ(result.Status, SaveLoadStatus::Rejected);
    EXPECT_EQ(result.RejectedBy, SaveLayer::File);
    EXPECT_EQ(result.Profile, nullptr);
    ASSERT_EQ(logProvider->warnings.size(), 2u);
    EXPECT_THAT(logProvider->warnings[1], HasSubstr("has no earlier copy that can be read (none)"));
}

TEST_F(SaveFileStoreTest, EverySaveLeavesAnEqualCopyAndAFailedSaveLeavesTheCopyAlone) {
    auto store = NewStore();
    ASSERT_TRUE(store->Save(SampleProfile(1)));
    EXPECT_EQ(ReadBytes(store->CopyPath()), ReadBytes(SavePath()));
    ASSERT_TRUE(store->Save(SampleProfile(2)));
    EXPECT_EQ(ReadBytes(store->CopyPath()), ReadBytes(SavePath()));
    const std::string copy = ReadBytes(store->CopyPath());

    // A folder in the save's place stops the save (the rename fails); the copy keeps the last good one.
    std::filesystem::remove(SavePath());
    // The old file has to go first, since a file cannot be a parent folder. The child x keeps the
    // new folder from being empty, so the rename cannot replace it.
    std::filesystem::create_directories(SavePath() + "/x");
    EXPECT_FALSE(store->Save(SampleProfile(3)));
    EXPECT_EQ(ReadBytes(store->CopyPath()), copy);
}

// Plain text is no container, so each load rejects the file and moves it. The clock does not
// advance between them, so all three want the same name; the second and third get -2 and -3 rather
// than overwrite evidence of earlier damage.
TEST_F(SaveFileStoreTest, BackupNeverReplacesAnEarlierOne) {
    WriteBytes(SavePath(), "first damage");
    EXPECT_EQ(NewStore()->Load().Status, SaveLoadStatus::Rejected);
    WriteBytes(SavePath(), "second damage");
    EXPECT_EQ(NewStore()->Load().Status, SaveLoadStatus::Rejected);
    WriteBytes(SavePath(), "third damage");
    EXPECT_EQ(NewStore()->Load().Status, SaveLoadStatus::Rejected);

    EXPECT_THAT(FilesStartingWith(folder.Path(), "orvanta_save_1"),
                ElementsAre("orvanta_save_1.bad-20240501123456", "orvanta_save_1.bad-20240501123456-2",
                            "orvanta_save_1.bad-20240501123456-3"));
    EXPECT_EQ(ReadBytes(folder.Path() / "orvanta_save_1.bad-20240501123456"), "first damage");
    EXPECT_EQ(ReadBytes(folder.Path() / "orvanta_save_1.bad-20240501123456-3"), "third damage");
}

// The digits are year, month, day, hour, minute and second. Formatting in local time would make
// the result depend on the machine's time zone; the epoch also shows that short parts are padded
// with zeros.
TEST_F(SaveFileStoreTest, BackupNameUsesUtc) {
    EXPECT_EQ(SaveFileStore::BackupSuffix(NOW), ".bad-20240501123456");
    EXPECT_EQ(SaveFileStore::BackupSuffix(std::chrono::system_clock::time_point{}), ".bad-19700101000000");
}

TEST_F(SaveFileStoreTest, RecordsOfUnknownContentAreWrittenBackAfterARebuild) {
    // Ingredient 999 and bush 777 are outside the fixture's content, as if saved by a game with
    // other content. They do not spoil the load: the store holds them back in KeptIngredients and
    // KeptBushes and adds them to later saves.
    WriteJsonFile(
        R"({"_entityID":77,"_goldData":10,"_ingredientsData":[{"ID":201,"Count":5},{"ID":999,"Count":2}],)"
        R"("_bushesMetaData":[{"EntityID":0,"BushID":101,"Position":0,"RestoringTime":0},)"
        R"({"EntityID":1,"BushID":777,"Position":3,"RestoringTime":42}]})");
    auto store = NewStore();
    const SaveLoadResult result = store->Load();
    ASSERT_EQ(result.Status, SaveLoadStatus::Loaded);
    EXPECT_THAT(store->KeptIngredients(), ElementsAre(data::SerializableIngredientData{999, 2}));
    EXPECT_THAT(store->KeptBushes(), ElementsAre(data::SerializableBushMetaData{1, 777, 3, 42}));

    // A profile rebuilt from the live services holds only what the content knows.
    const data::PlayerProfileEntity rebuilt(77, 11, {{201, 6}, {2010, 1}}, {{0, 101, 0, 0}, {2, 1030, 1, 0}},
                                            {}, 0, false, std::make_shared<std::vector<int>>(), true, true,
                                            0);
    // The rebuilt profile has lost 999 and 777, and the store appends them after the live records.
    // Ingredient 201 takes the new count 6, not the 5 from the file, because only unknown records
    // are carried over.
    ASSERT_TRUE(store->Save(rebuilt));
    const auto stored = nlohmann::ordered_json::parse(StoredJson());
    EXPECT_EQ(stored["_ingredientsData"].dump(),
              R"([{"ID":201,"Count":6},{"ID":2010,"Count":1},{"ID":999,"Count":2}])");
    EXPECT_EQ(stored["_bushesMetaData"].dump(),
              R"([{"EntityID":0,"BushID":101,"Position":0,"RestoringTime":0},)"
              R"({"EntityID":2,"BushID":1030,"Position":1,"RestoringTime":0},)"
              R"({"EntityID":1,"BushID":777,"Position":3,"RestoringTime":42}])");

    // Saving again, and saving the loaded profile as it is, never doubles them.
    ASSERT_TRUE(store->Save(rebuilt));
    // Both saves use the store that did the load, so its kept records are still in play. The
    // result has 201 with 5 and 999 with 2, once each, and two bushes.
    ASSERT_TRUE(store->Save(*result.Profile));
    EXPECT_EQ(nlohmann::ordered_json::parse(StoredJson())["_ingredientsData"].dump(),
              R"([{"ID":201,"Count":5},{"ID":999,"Count":2}])");
    EXPECT_EQ(nlohmann::ordered_json::parse(StoredJson())["_bushesMetaData"].size(), 2u);
}

// Values the game cannot use are changed and the load still counts as Loaded. The ingredient with
// -7 is dropped; of the two bushes with EntityID 0 the first keeps it and the second gets 2, so
// neither bush is lost. Each change appears in Mended and as one warning, in the same order.
TEST_F(SaveFileStoreTest, ProfileTheGameCannotUseAsItIsLoadsMendedWithOneWarningPerChange) {
    WriteJsonFile(R"({"_goldData":3,"_ingredientsData":[{"ID":201,"Count":-7}],)"
                  R"("_bushesMetaData":[{"EntityID":0,"BushID":101,"Position":0,"RestoringTime":0},)"
                  R"({"EntityID":0,"BushID":1030,"Position":1,"RestoringTime":0}]})");
    const SaveLoadResult result = NewStore()->Load();
    ASSERT_EQ(result.Status, SaveLoadStatus::Loaded);
    EXPECT_THAT(result.Profile->IngredientsData(), IsEmpty());
    EXPECT_THAT(result.Profile->BushesMetaData(), ElementsAre(data::SerializableBushMetaData{0, 101, 0, 0},
                                                              data::SerializableBushMetaData{2, 1030, 1, 0}));
    ASSERT_EQ(result.Mended.size(), 2u);
    ASSERT_EQ(logProvider->warnings.size(), 2u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("mended: ingredient 201 has the negative count -7"));
    EXPECT_THAT(logProvider->warnings[1], HasSubstr("mended: two bushes have EntityID 0"));
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "orvanta_save_1.bad").empty())
        << "a mended file is no backup";
}

TEST_F(SaveFileStoreTest, LoadingAFileWithoutUnknownContentKeepsNothing) {
    ASSERT_TRUE(NewStore()->Save(SampleProfile()));
    auto store = NewStore();
    ASSERT_EQ(store->Load().Status, SaveLoadStatus::Loaded);
    EXPECT_THAT(store->KeptIngredients(), IsEmpty());
    EXPECT_THAT(store->KeptBushes(), IsEmpty());
}

// A file service whose save file exists but may not be read, counting what the store asks of it.
class UnreadableFileService : public IFileService {
public:
    bool SaveDataToFile(const std::string&, const std::string&) override {
        ++saves;
        return true;
    }
    std::optional<std::string> ReadDataFromFile(const std::string&) override { return std::nullopt; }
    std::string CombinePath(const std::string& p0, const std::string& p1) const override { return p0 + p1; }
    FileReadResult ReadFile(const std::string&) override {
        FileReadResult result;
        result.Status = FileReadStatus::Unreadable;
        result.ErrorMessage = "Cannot open orvanta_save_1: Permission denied";
        return result;
    }
    std::string MoveAside(const std::string& filePath, const std::string& suffix) override {
        ++movesAside;
        return filePath + suffix;
    }
    std::shared_ptr<common::ILocator> GetLocator() const override { return nullptr; }
    void SetLocator(std::shared_ptr<common::ILocator>) override {}

    int saves = 0;
    int movesAside = 0;
};

TEST_F(SaveFileStoreTest, SaveThatMayNotBeReadIsLeftAloneAndNothingIsSavedOverIt) {
    const auto files = std::make_shared<UnreadableFileService>();
    // The swap comes before NewStore, so the store under test cannot have taken hold of the real
    // file service.
    locator->Remove<IFileService>();
    locator->Add<IFileService>(files);
    auto store = NewStore();
    const SaveLoadResult result = store->Load();
    // Unreadable differs from Rejected: the file may be intact, so it is neither moved nor
    // replaced, and one warning is enough.
    EXPECT_EQ(result.Status, SaveLoadStatus::Unreadable);
    EXPECT_EQ(result.Profile, nullptr);
    EXPECT_EQ(files->movesAside, 0) << "an intact file is no damaged file";
    ASSERT_EQ(logProvider->warnings.size(), 1u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("Permission denied"));
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("this run saves nothing"));

    EXPECT_FALSE(store->SavesEnabled());
    // The refusal outlasts the load. Save returns false without reaching the file service, which
    // would have answered true; otherwise a new profile could replace progress that was only out
    // of reach.
    EXPECT_FALSE(store->Save(SampleProfile()));
    EXPECT_EQ(files->saves, 0);
}

// The constructor refuses a locator that holds none of the services, and likewise a null
// encryption beside a complete locator. A store that exists can therefore count on them.
TEST_F(SaveFileStoreTest, ConstructionNeedsTheThreeServices) {
    auto empty = LocatorWith(std::make_shared<RecordingDebugService>());
    EXPECT_THROW(SaveFileStore(empty, encryption, SavePath()), std::invalid_argument);
    EXPECT_THROW(SaveFileStore(locator, nullptr, SavePath()), std::invalid_argument);
}

} // namespace
} // namespace ov::businesslogic
