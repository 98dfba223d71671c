/*
 * Checks a static log that passes messages to an installed provider and can be switched off and
 * on. Provider and switch are shared by the whole process, so the fixture installs a strict mock
 * before each test and puts both back afterwards. The mock decides the result: it fails on a
 * missing call and also on one that no expectation covers.
 */
#include "common/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ov::common {
namespace {

using ::testing::InSequence;
using ::testing::Optional;

constexpr const char* ENABLED = "------------------------LOG ENABLED!------------------------";
constexpr const char* DISABLED = "------------------------LOG DISABLED!------------------------";

class MockLogProvider : public ILogProvider {
public:
    MOCK_METHOD(void, log, (const std::optional<std::string>& message), (override));
    MOCK_METHOD(void, warning, (const std::optional<std::string>& message), (override));
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Init(provider); }
    // The order matters. Enable writes a banner, and with the strict mock still installed that
    // call would be unexpected and fail the test. Enabling again keeps a test that called Disable
    // from silencing the next one.
    void TearDown() override {
        Log::Init(nullptr);
        Log::Enable();
    }

    std::shared_ptr<MockLogProvider> provider = std::make_shared<::testing::StrictMock<MockLogProvider>>();
};

TEST_F(LogTest, MessagesReachTheProviderByKind) {
    InSequence order;
    EXPECT_CALL(*provider, log(Optional(std::string("picked"))));
    EXPECT_CALL(*provider, warning(Optional(std::string("no save file"))));
    Log::log("picked");
    Log::warning(std::string("no save file"));
}

TEST_F(LogTest, NullMessageStaysNull) {
    const char* missing = nullptr;
    // Expects an empty optional, which is not the same as an optional holding empty text; a null
    // pointer and nullopt must both arrive this way.
    EXPECT_CALL(*provider, log(std::optional<std::string>()));
    EXPECT_CALL(*provider, warning(std::optional<std::string>()));
    Log::log(missing);
    Log::warning(std::nullopt);
}

TEST_F(LogTest, DisableWritesItsBannerFirstThenSilences) {
    // The one expected call is the banner. The two hidden messages have no expectation, so the
    // strict mock would report either of them.
    EXPECT_CALL(*provider, log(Optional(std::string(DISABLED))));
    Log::Disable();
    Log::log("hidden");
    Log::warning("hidden");
}

TEST_F(LogTest, EnableClearsTheFlagThenWritesItsBanner) {
    {
        InSequence order;
        EXPECT_CALL(*provider, log(Optional(std::string(DISABLED))));
        // This banner can arrive only if Enable lifts the silence before it writes; in the
        // opposite order it would be swallowed like any other message.
        EXPECT_CALL(*provider, log(Optional(std::string(ENABLED))));
        EXPECT_CALL(*provider, log(Optional(std::string("visible again"))));
    }
    Log::Disable();
    Log::Enable();
    Log::log("visible again");
}

TEST(LogWithoutProviderTest, LoggingWithoutAProviderDoesNothing) {
    Log::Init(nullptr);
    EXPECT_NO_THROW(Log::log("nobody listens"));
    EXPECT_NO_THROW(Log::warning("nobody listens"));
    EXPECT_NO_THROW(Log::Enable());
}

} // namespace
} // namespace ov::common
