/*
 * Exercises the save file service on a real file system inside a temporary folder. Saves are
 * wrapped in a container and go through a temporary name before they replace the old file, and the
 * tests put obstacles at both names. Reading has two forms: ReadDataFromFile gives the text or
 * nothing and logs a failure, while ReadFile returns a status, a layer and a message for the
 * caller to judge. Path lines go to the debug service and failures to the log provider, so the two
 * are checked apart.
 */
#include "businesslogic/save/FileService.h"

#include "SaveTestSupport.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/EngineLog.h"
#include "engine/core/PosixFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <unistd.h>

namespace ov::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace ov::businesslogic::testing;

// The service is built from the folder, the debug service and the locator, so it must stay
// declared after them: members are initialized in declaration order. It is constructed before
// SetUp installs the recorder.
class FileServiceTest : public ::testing::Test {
protected:
    void SetUp() override { common::Log::Init(logProvider); }
    // Takes the recorder out of the global log, so that later tests do not write to it.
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
    // Compares the raw bytes, so a reader and writer that were wrong in the same way would still
    // be caught unless the container itself changed.
    EXPECT_EQ(ReadBytes(SavePath()), BinaryStringContainer::Write("c2F2ZQ=="));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "c2F2ZQ==");
    EXPECT_THAT(debugService->lines,
                ElementsAre("Saving path = " + SavePath(), "Loading path = " + SavePath()));
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

TEST_F(FileServiceTest, SavingReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(service.SaveDataToFile(std::string(500, 'A'), SavePath()));
    // Much shorter than the first text, so writing over the old file without cutting it would
    // leave a tail behind.
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QQ==");
    EXPECT_THAT(FilesStartingWith(folder.Path(), ""), ElementsAre("orvanta_save_1"));
}

TEST_F(FileServiceTest, MissingFileGivesNothingAndLogsOnlyTheLoadingPath) {
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), std::nullopt);
    EXPECT_EQ(service.ReadFile(SavePath()).Status, FileReadStatus::Missing);
    // Two lines because both ways of reading announce the path. A missing file has its own status
    // and is not a failure, hence no warning.
    EXPECT_THAT(debugService->lines,
                ElementsAre("Loading path = " + SavePath(), "Loading path = " + SavePath()));
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

TEST_F(FileServiceTest, DamagedContainerGivesNothingWithOneLoggedError) {
    // Cutting the container to its first 12 bytes leaves a file that can be read but not unpacked,
    // so the error belongs to the container layer and not to the file layer.
    WriteBytes(SavePath(), BinaryStringContainer::Write("abcdef").substr(0, 12));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), std::nullopt);
    ASSERT_EQ(logProvider->warnings.size(), 1u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("Invalid save container"));

    const FileReadResult result = service.ReadFile(SavePath());
    EXPECT_EQ(result.Status, FileReadStatus::Failed);
    EXPECT_EQ(result.ErrorLayer, SaveLayer::Container);
    EXPECT_EQ(logProvider->warnings.size(), 1u) << "ReadFile hands the failure back without logging it";
}

// None of these may hang the start or be read into memory whole.
TEST_F(FileServiceTest, PathThatIsNotASmallRegularFileIsAFileLayerFailureReadFromNothing) {
    // Opening a FIFO for plain reading blocks until a writer comes, and /dev/zero has no end, so a
    // read that did not look at the kind of file first would not return.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a folder", [&] { std::filesystem::create_directory(SavePath()); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(SavePath().c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", SavePath()); }},
        {"larger than the limit",
         [&] {
             // The file is created empty and then grown, so the test needs no buffer of that size.
             // One byte over the limit checks the exact boundary.
             WriteBytes(SavePath(), "");
             std::filesystem::resize_file(SavePath(), FileService::MAX_SAVE_BYTES + 1);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Every case uses the same path, so the entry of the one before must go first. For the
        // link this removes the link, not the device.
        std::filesystem::remove_all(SavePath());
        make();
        const FileReadResult result = service.ReadFile(SavePath());
        EXPECT_EQ(result.Status, FileReadStatus::Failed);
        EXPECT_EQ(result.ErrorLayer, SaveLayer::File);
        EXPECT_THAT(result.ErrorMessage, HasSubstr(SavePath()));
    }
}

// Left by anyone, such a folder would otherwise stop every save of every run ("File exists").
TEST_F(FileServiceTest, FolderUnderTheTemporaryNameIsSteppedAroundAndToldOnce) {
    // The inner folder makes the obstacle non-empty, so a plain remove or a rename over it cannot
    // clear the name.
    std::filesystem::create_directories(SavePath() + ".tmp/inside");
    const engine::LogCapture log;
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    ASSERT_TRUE(service.SaveDataToFile("QUI=", SavePath()));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QUI=");
    // Two saves met the folder but one warning is expected. It goes to the engine's log, which is
    // why a capture is used here and the log provider stays empty.
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING, SavePath() + ".tmp is in the way of saves"), 1u);
    EXPECT_THAT(FilesStartingWith(folder.Path(), ""), ElementsAre("orvanta_save_1", "orvanta_save_1.tmp"));
    EXPECT_THAT(logProvider->warnings, IsEmpty());
}

TEST_F(FileServiceTest, WriteFailureIsLoggedOnceAndReportedAsFalse) {
    // The parent folder does not exist and the service is expected not to create it.
    const std::string path = (folder.Path() / "no-such-folder" / "orvanta_save_1").string();
    EXPECT_FALSE(service.SaveDataToFile("QQ==", path));
    ASSERT_EQ(logProvider->warnings.size(), 1u);
    EXPECT_THAT(logProvider->warnings[0], HasSubstr("no-such-folder"));
}

TEST_F(FileServiceTest, WriteFailureKeepsThePreviousSave) {
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    // Folders under every temporary name the write would try make it fail before the rename.
    std::filesystem::create_directory(SavePath() + ".tmp");
    // With the plain .tmp above this blocks nine names, .tmp and .tmp-2 to .tmp-9. If the service
    // tried a further name the save would succeed and the check below would fail, so the range
    // must follow the service.
    for (int spare = 2; spare <= 9; ++spare) {
        std::filesystem::create_directory(SavePath() + ".tmp-" + std::to_string(spare));
    }
    EXPECT_FALSE(service.SaveDataToFile("Qg==", SavePath()));
    EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QQ==");
}

TEST_F(FileServiceTest, LinkUnderTheTemporaryNameNeverLetsASaveWriteItsTarget) {
    const auto victim = folder.Path() / "victim.txt";
    WriteBytes(victim, "not the game's");
    const auto missing = folder.Path() / "would-be-created";
    // Writing through the link would overwrite the first target and create the second, so both an
    // existing and a missing one are tried.
    for (const auto& target : {victim, missing}) {
        // Throws if the name is still taken, so the second round relies on the first save having
        // cleared the link.
        std::filesystem::create_symlink(target, SavePath() + ".tmp");
        ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
        EXPECT_EQ(service.ReadDataFromFile(SavePath()), "QQ==");
        EXPECT_FALSE(std::filesystem::is_symlink(SavePath())) << "the link itself was replaced";
        // symlink_status looks at the link itself. A plain exists would follow it and answer false
        // for a link to a missing file, hiding one left behind.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SavePath() + ".tmp")));
    }
    EXPECT_EQ(ReadBytes(victim), "not the game's");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FileServiceTest, FileThatMayNotBeReadIsUnreadableNotDamaged) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root; the save store's test covers this with a fake";
    }
    ASSERT_TRUE(service.SaveDataToFile("QQ==", SavePath()));
    std::filesystem::permissions(SavePath(), std::filesystem::perms::none);
    const FileReadResult result = service.ReadFile(SavePath());
    // Restored before the checks, so the file is accessible again whatever they find.
    std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(result.Status, FileReadStatus::Unreadable);
    EXPECT_THAT(result.ErrorMessage, HasSubstr("Permission denied"));
}

TEST_F(FileServiceTest, RelativePathsAreTakenInsideTheDataFolder) {
    ASSERT_TRUE(service.SaveDataToFile("QQ==", "orvanta_save_1"));
    // A bare name is resolved against the folder given to the constructor, not the working
    // directory of the process.
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(service.ReadDataFromFile("orvanta_save_1"), "QQ==");
}

TEST_F(FileServiceTest, CombinePathJoinsWithTheSeparator) {
    EXPECT_EQ(service.CombinePath("/data/orvanta", "orvanta_save_1"), "/data/orvanta/orvanta_save_1");
    // A separator already at the end of the folder is not doubled.
    EXPECT_EQ(service.CombinePath("/data/orvanta/", "orvanta_save_1"), "/data/orvanta/orvanta_save_1");
}

TEST(FileServiceLookupTest, ConstructionNeedsTheDebugService) {
    // The locator is left empty, so the constructor's lookup has to fail. The test stands outside
    // the fixture, whose own service would be built with a debug service.
    auto locator = std::make_shared<common::SimpleLocator>();
    EXPECT_ANY_THROW(FileService(locator, std::make_shared<engine::PosixFileSystem>(), "/tmp"));
}

} // namespace
} // namespace ov::businesslogic
