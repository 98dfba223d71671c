/*
 * Checks text formatting with numbered fields in braces: what values turn into, how fields repeat
 * or change places, and which formats are refused with FormatError.
 */
#include "common/text/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::common {
namespace {

TEST(TextFormatTest, FillsNumberedFields) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // Format runs while this table is being built, so an exception ends the test before the first
    // comparison. The rows also fix that 3.0f prints without a fraction, that a surplus argument
    // is ignored and that doubled braces stand for one literal brace.
    const std::vector<Case> cases = {
        {Format("{0}/{1}", 3.0f, 10), "3/10"},
        {Format("{0}/{1}", 2.5f, 10.0f), "2.5/10"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", -4.0), "-4"},
        {Format("warning.{0}.title", "general"), "warning.general.title"},
        {Format("{1} before {0}", std::string("b"), 'a'), "a before b"},
        {Format("+{0}", 120), "+120"},
        {Format("{0}{0}", 7), "77"},
        {Format("no fields"), "no fields"},
        {Format("unused argument", 1), "unused argument"},
        {Format("{{0}} is literal", 1), "{0} is literal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(TextFormatTest, BadFormatThrowsAFormatErrorNamingTheFormat) {
    // With a single argument, index 1 is out of range; the others are an unclosed field, a field
    // without a number and a lone closing brace.
    const std::vector<std::string> formats = {"{1}", "{0", "{x}", "}"};
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        try {
            Format(format, 1);
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + format + "\""), std::string::npos);
        }
    }
}

TEST(TextFormatTest, NullTextArgumentIsAFormatErrorNotACrash) {
    // The variable gives the null the type const char*, so the call takes the path for text
    // arguments.
    const char* missing = nullptr;
    EXPECT_THROW(Format("{0}", missing), FormatError);
}

} // namespace
} // namespace ov::common
