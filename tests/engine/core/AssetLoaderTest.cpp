/*
 * Checks that asset requests are answered through callbacks in a later frame, and that failures
 * arrive the same way as results. A test makes a request, runs Frame and then looks at what the
 * callback received. The fixture points the engine's loader at a temporary folder with one text
 * file and registers one template, so that object and text requests both have something to find.
 */
#include "EngineTestSupport.h"

#include "common/file/IFileSystem.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/GameObject.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace engine::test {
namespace {

class AssetLoaderTest : public EngineFixture {
protected:
    AssetLoaderTest() {
        root = std::filesystem::temp_directory_path() /
               ("orvanta-assets-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "i18n");
        std::ofstream(root / "i18n" / "en.json") << R"({"items":[]})";
        assets.SetRootOverride(root.string());
        assets.RegisterTemplate("berry", [](Engine& e) -> GameObject& { return e.CreateObject("Berry"); });
    }
    // Runs before the base fixture's destructor, so the engine still exists here. Links are
    // removed themselves and not followed, which matters for the one to /dev/zero.
    ~AssetLoaderTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    // Can be bound here because the base class has already created the engine; the constructor
    // body then relies on it.
    AssetLoader& assets = engine->assets();
};

TEST_F(AssetLoaderTest, InstantiateCompletesInALaterFrameNeverInsideTheCall) {
    // Empty means the callback has not run, which a failed result could not be confused with.
    std::optional<InstantiateResult> result;
    assets.InstantiateAsync("berry", [&](const InstantiateResult& r) { result = r; });
    EXPECT_FALSE(result);
    EXPECT_EQ(engine->FindObjectByName("Berry"), nullptr);
    Frame();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded());
    EXPECT_EQ(result->object, engine->FindObjectByName("Berry"));
}

TEST_F(AssetLoaderTest, RequestMadeInsideACallbackWaitsForTheNextFrame) {
    int done = 0;
    assets.InstantiateAsync("berry", [&](const InstantiateResult&) {
        ++done;
        // This request is made while the loader is delivering results. If it were served in the
        // same frame, done would already be 2 after the first Frame, and a callback that always
        // asks again could keep a frame from ending.
        assets.InstantiateAsync("berry", [&](const InstantiateResult&) { ++done; });
    });
    Frame();
    EXPECT_EQ(done, 1);
    Frame();
    EXPECT_EQ(done, 2);
}

// Each case must call back exactly once and log exactly one line, an error holding the given
// fragment. The flag named text chooses between LoadTextAsync and InstantiateAsync.
TEST_F(AssetLoaderTest, FailuresCompleteWithAFailureResultAndLogOnce) {
    struct Case {
        const char* name;
        bool text;
        std::string key;
        std::string logged;
    };
    assets.RegisterTemplate("broken", [](Engine&) -> GameObject& { throw std::runtime_error("no mesh"); });
    const std::vector<Case> cases = {
        {"unknown template", false, "missing", "'missing'"},
        {"throwing template", false, "broken", "no mesh"},
        {"missing file", true, "i18n/fr.json", "'i18n/fr.json'"},
        {"climbing out", true, "../secret.txt", "'../secret.txt'"},
        {"absolute path", true, "/etc/hostname", "'/etc/hostname'"},
        // Neither may hang the load or fill the memory.
        {"a FIFO", true, "i18n/fifo.json", "not a regular file"},
        {"a link to an endless device", true, "i18n/zero.json", "not a regular file"},
        {"larger than a text table may be", true, "i18n/huge.json", "larger than 16777216 bytes"},
    };
    ASSERT_EQ(::mkfifo((root / "i18n" / "fifo.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", root / "i18n" / "zero.json");
    std::ofstream(root / "i18n" / "huge.json").close();
    // Stretches the empty file to one byte past the limit without writing out its content.
    std::filesystem::resize_file(root / "i18n" / "huge.json", ov::common::MAX_CONTENT_FILE_BYTES + 1);
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts from adding up across cases.
        LogCapture log;
        bool failed = false;
        int calls = 0;
        if (c.text) {
            assets.LoadTextAsync(c.key, [&](const TextAssetResult& r) {
                ++calls;
                // True only if all three signs of failure agree: no success, no content and an
                // error text.
                failed = !r.Succeeded() && r.text.empty() && !r.error.empty();
            });
        } else {
            assets.InstantiateAsync(c.key, [&](const InstantiateResult& r) {
                ++calls;
                failed = !r.Succeeded() && r.object == nullptr && !r.error.empty();
            });
        }
        Frame();
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(log.Count(LogLevel::ERROR, c.logged), 1u) << c.name;
        // Together with the count above this rules out any further line, at whatever level.
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

TEST_F(AssetLoaderTest, TextAssetIsReadFromTheAssetRoot) {
    std::optional<TextAssetResult> result;
    assets.LoadTextAsync("i18n/en.json", [&](const TextAssetResult& r) { result = r; });
    EXPECT_FALSE(result);
    Frame();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded());
    EXPECT_EQ(result->text, R"({"items":[]})");
}

TEST_F(AssetLoaderTest, RootIsTheOverrideElseTheBuildsAssets) {
    EXPECT_EQ(assets.Root(), root.string());
    assets.SetRootOverride("");
    // The test binary has no assets folder beside it, so the source tree's is used.
    EXPECT_EQ(assets.Root(), std::string(ORVANTA_ASSETS_DIR));
}

TEST_F(AssetLoaderTest, ExceptionInACallbackIsCaughtAndNamesTheKey) {
    LogCapture log;
    assets.InstantiateAsync("berry",
                            [](const InstantiateResult&) { throw std::runtime_error("view missing"); });
    // The exception must not leave this call, or the test would fail before it reaches the check.
    Frame();
    EXPECT_EQ(log.Count(LogLevel::ERROR, "asset callback 'berry': view missing"), 1u);
}

} // namespace
} // namespace engine::test
