/*
 * Checks the text attached to enum values, using the quantity units as the sample: listed units
 * give their localisation key, and numbers cast to the enum that have no text give an empty
 * optional.
 */
#include "data/structure/ValueExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::data {
namespace {

TEST(ValueExtensionsTest, QuantityUnitsGiveTheirLocalisationKeys) {
    const std::vector<std::pair<QuantityFormatTemplate, std::string>> cases = {
        {QuantityFormatTemplate::NONE, "quantity.format.none"},
        {QuantityFormatTemplate::CUP, "quantity.format.cup"},
        {QuantityFormatTemplate::SPOON, "quantity.format.spoon"},
        {QuantityFormatTemplate::ML, "quantity.format.ml"},
        {QuantityFormatTemplate::GRAM, "quantity.format.gram"},
    };
    for (const auto& [unit, key] : cases) {
        // The cases share one assertion, so the trace tells which unit failed.
        SCOPED_TRACE(key);
        EXPECT_EQ(ValueExtensions::GetStringValue(unit), std::optional<std::string>(key));
    }
}

TEST(ValueExtensionsTest, ValueWithoutTextGivesNone) {
    // No text is an ordinary result here, reported as nullopt and not by an exception.
    EXPECT_EQ(ValueExtensions::GetStringValue(static_cast<QuantityFormatTemplate>(5)), std::nullopt);
    EXPECT_EQ(ValueExtensions::GetStringValue(static_cast<QuantityFormatTemplate>(-1)), std::nullopt);
}

} // namespace
} // namespace ov::data
