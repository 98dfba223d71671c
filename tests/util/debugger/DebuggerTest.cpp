/*
 * Checks that the static Debugger passes messages to the provider given to Init and ignores them
 * when there is none.
 */
#include "util/debugger/Debugger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace ov::util {
namespace {

class MockDebugProvider : public IDebugProvider {
public:
    MOCK_METHOD(void, Log, (const std::string& message), (override));
};

TEST(DebuggerTest, LogForwardsToTheProviderGivenToInit) {
    auto provider = std::make_shared<::testing::StrictMock<MockDebugProvider>>();
    Debugger::Init(provider);
    EXPECT_CALL(*provider, Log("bush ready"));
    Debugger::Log("bush ready");
    // The provider is static state, so clearing it lets the mock be destroyed with this test and
    // keeps it out of later ones.
    Debugger::Init(nullptr);
}

TEST(DebuggerTest, LogWithoutAProviderDoesNothing) {
    Debugger::Init(nullptr);
    EXPECT_NO_THROW(Debugger::Log("nobody listens"));
}

} // namespace
} // namespace ov::util
