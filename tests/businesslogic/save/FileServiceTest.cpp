#include "businesslogic/save/FileService.h"

#include "SaveTestSupport.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/PosixFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ov::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace ov::businesslogic::testing;

class FileServiceTest : public ::testing::Test {
protected:
    void SetUp() override { common::Log::Init(logProvider); }
    void TearDown() override { common::Log::Init(nullptr); }

    std::string SavePath() const { return (folder.Path() / "orvanta_save_1").string(); }

    TemporaryFolder folder;
    std::shared_ptr<RecordingDebugService> debugService = std::make_shared<RecordingDebugService>();
    std::shared_ptr<RecordingLogProvider> logProvider = std::make_shared<RecordingLogProvider>();
    std::shared_ptr<common::SimpleLocator> locator = LocatorWith(debugService);
    FileService service{locator, std::make_shared<engine::PosixFileSystem>(), folder.Path()};
};

TEST_F(FileServiceTest, SavedTextReadsBackAndTheFileIsTheContainer) {
    ASSERT_TRUE(service.SaveDataToFile("c2F2ZQ==", SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), BinaryStringContainer::Write("c2F2ZQ=="));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "c2F2ZQ==");
    EXPECT_THAT(debugService->lines,
                ElementsAre("Saving path = " + SavePath(), "Loading path = " + SavePath()));
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

TEST_F(FileServiceTest, SavingReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(service.SaveDataToFile(std::string(500, 'A'), SavePath()));
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QQ==");
    EXPECT_THAT(FilesStartingWith(folder.Path(), ""), ElementsAre("orvanta_save_1"));
}

TEST_F(FileServiceTest, MissingFileGivesNothingAndLogsOnlyTheLoadingPath) {
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), std::nullopt);
    EXPECT_EQ(service.ReadFile(SavePath()).Status, FileReadStatus::Missing);
    EXPECT_THAT(debugService->lines,
                ElementsAre("Loading path = " + SavePath(), "Loading path = " + SavePath()));
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

TEST_F(FileServiceTest, DamagedContainerGivesNothingWithOneLoggedError) {
    WriteBytes(SavePath(), BinaryStringContainer::Write("abcdef").substr(0, 12));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), std::nullopt);
    ASSERT_EQ(logProvider->warnings.size(), 1u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("Invalid save container"));

    const FileReadResult result = service.ReadFile(SavePath());
    EXPECT_EQ(result.Status, FileReadStatus::Failed);
    EXPECT_EQ(result.ErrorLayer, SaveLayer::Container);
    EXPECT_EQ(logProvider->warnings.size(), 1u) << "ReadFile hands the failure back without logging it";
}

TEST_F(FileServiceTest, PathThatIsNotAFileIsAFileLayerFailure) {
    std::filesystem::create_directory(SavePath());
    const FileReadResult result = service.ReadFile(SavePath());
    EXPECT_EQ(result.Status, FileReadStatus::Failed);
    EXPECT_EQ(result.ErrorLayer, SaveLayer::File);
}

TEST_F(FileServiceTest, WriteFailureIsLoggedOnceAndReportedAsFalse) {
    const std::string path = (folder.Path() / "no-such-folder" / "orvanta_save_1").string();
    EXPECT_FALSE(service.SaveDataToFile("QQ==", path));
    ASSERT_EQ(logProvider->warnings.size(), 1u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("no-such-folder"));
}

TEST_F(FileServiceTest, WriteFailureKeepsThePreviousSave) {
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(SavePath() + ".tmp");
    EXPECT_FALSE(service.SaveDataToFile("Qg==", SavePath()));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QQ==");
}

TEST_F(FileServiceTest, RelativePathsAreTakenInsideTheDataFolder) {
    ASSERT_TRUE(service.SaveDataToFile("QQ==", "orvanta_save_1"));
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(service.ReadDataFromFile("orvanta_save_1"), "QQ==");
}

TEST_F(FileServiceTest, CombinePathJoinsWithTheSeparator) {
    EXPECT_EQ(service.CombinePath("/data/orvanta", "orvanta_save_1"), "/data/orvanta/orvanta_save_1");
    EXPECT_EQ(service.CombinePath("/data/orvanta/", "orvanta_save_1"), "/data/orvanta/orvanta_save_1");
}

TEST(FileServiceLookupTest, ConstructionNeedsTheDebugService) {
    auto locator = std::make_shared<common::SimpleLocator>();
    EXPECT_ANY_THROW(FileService(locator, std::make_shared<engine::PosixFileSystem>(), "/tmp"));
}

} // namespace
} // namespace ov::businesslogic
