/*
 * Checks that ShortenEchoedValues cuts long values between single quotes in an error message and
 * leaves the text around them alone.
 */
#include "common/text/EchoedValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::common {
namespace {

struct EchoCase {
    const char* what;
    std::string message;
    std::string shortened;
};

TEST(EchoedValues, QuotedValuesLongerThanTheLimitAreCut) {
    const std::string digits(400, '9');
    // Built from the constant, so the expected texts follow a change of the limit as long as it
    // stays below 400. A value of exactly this length is kept whole; the dots stand for at least
    // one dropped character and come on top of the limit.
    const std::string forty = digits.substr(0, MAX_ECHOED_CHARACTERS);
    const std::vector<EchoCase> cases = {
        {"no quotes", "number overflow", "number overflow"},
        {"a short value stays whole", "number overflow parsing '1e400'", "number overflow parsing '1e400'"},
        {"a long number", "number overflow parsing '" + digits + "'",
         "number overflow parsing '" + forty + "...'"},
        {"exactly the limit stays whole", "'" + forty + "'", "'" + forty + "'"},
        {"each value on its own", "'" + digits + "' and 'x' and '" + digits + "' end",
         "'" + forty + "...' and 'x' and '" + forty + "...' end"},
        {"a quote left open counts to the end", "last read: '" + digits, "last read: '" + forty + "..."},
        {"an empty value", "got ''", "got ''"},
    };
    for (const EchoCase& testCase : cases) {
        EXPECT_EQ(ShortenEchoedValues(testCase.message), testCase.shortened) << testCase.what;
    }
}

} // namespace
} // namespace ov::common
