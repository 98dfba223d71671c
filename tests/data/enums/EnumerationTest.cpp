/*
 * Pins the number and the text of the enumerators of the data enums. Case turns one enumerator
 * into a row that holds what the code gives next to what is expected, AllCases gathers the rows
 * into one table, and the first test walks that table. The two other tests cover what a row cannot
 * show: which stage a zero-initialised GameStage yields, and what ToString gives for a number
 * without an enumerator. An enumerator is checked only if it has a row, so a new one needs its own
 * row here.
 */
#include "data/enums/AdType.h"
#include "data/enums/AdsTrackingConsentType.h"
#include "data/enums/AssetReferenceType.h"
#include "data/enums/BerryStateType.h"
#include "data/enums/BushTypeID.h"
#include "data/enums/ErrorCode.h"
#include "data/enums/GameStage.h"
#include "data/enums/IngredientTypeID.h"
#include "data/enums/LoadingState.h"
#include "data/enums/MouseStatus.h"
#include "data/enums/QuantityFormatTemplate.h"
#include "data/enums/RecipeTypeID.h"
#include "data/enums/TriggerType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ov::data {
namespace {

// The numbers are stored in content and in the save file, so each one is checked against its fixed value.
struct EnumCase {
    // Signed, because AdsTrackingConsentType::NEGATIVE is -1.
    std::int32_t value;
    // Text that ToString gave when the row was built, not when the test compares it.
    std::string name;
    // A literal typed into the table, not derived from the enum, so renumbering an enumerator
    // makes it differ from the actual value.
    std::int32_t expectedValue;
    // Matches the enumerator's spelling except for NULL_, which must print as NULL. NULL is a
    // macro and cannot itself name an enumerator, so the underscore is in the identifier but not
    // in the text.
    std::string expectedName;
};

// The argument type E selects the ToString overload, and the enum type is lost in the result, so
// rows of different enums fit in one vector. BushTypeID::CRAN1 with 30 and "CRAN1" becomes {30,
// "CRAN1", 30, "CRAN1"} when the enum is as expected.
template <typename E> EnumCase Case(E value, std::int32_t expectedValue, const char* expectedName) {
    // The braces fill the fields in declaration order, so the actual pair goes before the expected
    // pair. Reordering the fields of EnumCase means reordering this line too.
    return {static_cast<std::int32_t>(value), ToString(value), expectedValue, expectedName};
}

// The reference stays valid until the program ends, so a caller can loop over the table without
// copying its rows.
const std::vector<EnumCase>& AllCases() {
    // Built once, on the first call. The numbers have gaps: BushTypeID goes from STRAW 8 to BLUE1
    // 10 and then to CRAN1 30, and IngredientTypeID goes from BLACKBE 7 to SUGAR 10. STRAWBE is
    // 48, far from the other berries. Do not close the gaps or regroup the numbers, since stored
    // data would then refer to other entries.
    static const std::vector<EnumCase> cases = {
        Case(TriggerType::NULL_, 0, "NULL"),
        Case(TriggerType::ON_CLICK_BERRY, 1, "ON_CLICK_BERRY"),
        Case(TriggerType::ON_CLICK_FLOWER, 2, "ON_CLICK_FLOWER"),
        Case(TriggerType::ON_CLICK_ROTTEN, 3, "ON_CLICK_ROTTEN"),
        Case(TriggerType::ON_SHOW_FULLSCREEN, 4, "ON_SHOW_FULLSCREEN"),
        Case(TriggerType::ON_CLOSE_FULLSCREEN, 5, "ON_CLOSE_FULLSCREEN"),
        Case(TriggerType::ON_SHOW_STORAGE, 6, "ON_SHOW_STORAGE"),
        Case(TriggerType::ON_CLOSE_STORAGE, 7, "ON_CLOSE_STORAGE"),
        Case(TriggerType::ON_SHOW_SHOP, 8, "ON_SHOW_SHOP"),
        Case(TriggerType::ON_CLOSE_SHOP, 9, "ON_CLOSE_SHOP"),
        Case(TriggerType::ON_SHOW_RECIPES, 10, "ON_SHOW_RECIPES"),
        Case(TriggerType::ON_CLOSE_RECIPES, 11, "ON_CLOSE_RECIPES"),
        Case(TriggerType::ON_SHOW_RECIPE, 12, "ON_SHOW_RECIPE"),
        Case(TriggerType::ON_CLOSE_RECIPE, 13, "ON_CLOSE_RECIPE"),
        Case(TriggerType::ON_COOK_RECIPE, 14, "ON_COOK_RECIPE"),
        Case(TriggerType::ON_NEXT_STEP, 15, "ON_NEXT_STEP"),

        Case(GameStage::CORE, 0, "CORE"),
        Case(GameStage::META, 1, "META"),
        Case(GameStage::NULL_, 2, "NULL"),

        Case(BerryStateType::NULL_, 0, "NULL"),
        Case(BerryStateType::FLOWER, 1, "FLOWER"),
        Case(BerryStateType::READY, 2, "READY"),
        Case(BerryStateType::ROTTEN, 3, "ROTTEN"),

        Case(LoadingState::NULL_, 0, "NULL"),
        Case(LoadingState::LOADING, 1, "LOADING"),
        Case(LoadingState::READY, 2, "READY"),

        Case(ErrorCode::NULL_, 0, "NULL"),
        Case(ErrorCode::UNDEFINED, 1, "UNDEFINED"),
        Case(ErrorCode::NOGOLD, 2, "NOGOLD"),
        Case(ErrorCode::NOGARDENSPACE, 3, "NOGARDENSPACE"),

        Case(BushTypeID::NULL_, 0, "NULL"),
        Case(BushTypeID::BLUE0, 1, "BLUE0"),
        Case(BushTypeID::CHERR, 2, "CHERR"),
        Case(BushTypeID::CRAN0, 3, "CRAN0"),
        Case(BushTypeID::RASP, 4, "RASP"),
        Case(BushTypeID::HIPPO, 5, "HIPPO"),
        Case(BushTypeID::BCURR, 6, "BCURR"),
        Case(BushTypeID::BLACK, 7, "BLACK"),
        Case(BushTypeID::STRAW, 8, "STRAW"),
        Case(BushTypeID::BLUE1, 10, "BLUE1"),
        Case(BushTypeID::CRAN1, 30, "CRAN1"),

        Case(IngredientTypeID::NULL_, 0, "NULL"),
        Case(IngredientTypeID::BLUBE, 1, "BLUBE"),
        Case(IngredientTypeID::CHERRBE, 2, "CHERRBE"),
        Case(IngredientTypeID::CRANBE, 3, "CRANBE"),
        Case(IngredientTypeID::RASPBE, 4, "RASPBE"),
        Case(IngredientTypeID::HIPPOBE, 5, "HIPPOBE"),
        Case(IngredientTypeID::BCURBE, 6, "BCURBE"),
        Case(IngredientTypeID::BLACKBE, 7, "BLACKBE"),
        Case(IngredientTypeID::SUGAR, 10, "SUGAR"),
        Case(IngredientTypeID::BANANA, 11, "BANANA"),
        Case(IngredientTypeID::WATER, 12, "WATER"),
        Case(IngredientTypeID::SPARKWATER, 13, "SPARKWATER"),
        Case(IngredientTypeID::ORANGEJU, 14, "ORANGEJU"),
        Case(IngredientTypeID::APPLEJU, 15, "APPLEJU"),
        Case(IngredientTypeID::MILK, 16, "MILK"),
        Case(IngredientTypeID::ALMILK, 17, "ALMILK"),
        Case(IngredientTypeID::SOYMILK, 18, "SOYMILK"),
        Case(IngredientTypeID::YOGURT, 19, "YOGURT"),
        Case(IngredientTypeID::ORTEA, 20, "ORTEA"),
        Case(IngredientTypeID::GRTEA, 21, "GRTEA"),
        Case(IngredientTypeID::CREAM20P, 22, "CREAM20P"),
        Case(IngredientTypeID::SHUPOWDER, 23, "SHUPOWDER"),
        Case(IngredientTypeID::HONEY, 24, "HONEY"),
        Case(IngredientTypeID::LEMON, 25, "LEMON"),
        Case(IngredientTypeID::GINGER, 26, "GINGER"),
        Case(IngredientTypeID::KIWI, 27, "KIWI"),
        Case(IngredientTypeID::MELON, 28, "MELON"),
        Case(IngredientTypeID::BEAT, 29, "BEAT"),
        Case(IngredientTypeID::APPLE, 30, "APPLE"),
        Case(IngredientTypeID::CELERY, 31, "CELERY"),
        Case(IngredientTypeID::DATE, 32, "DATE"),
        Case(IngredientTypeID::LIME, 33, "LIME"),
        Case(IngredientTypeID::CINAMON, 34, "CINAMON"),
        Case(IngredientTypeID::VANILLA, 35, "VANILLA"),
        Case(IngredientTypeID::BASIL, 36, "BASIL"),
        Case(IngredientTypeID::FRESHMINT, 37, "FRESHMINT"),
        Case(IngredientTypeID::ANISEED, 38, "ANISEED"),
        Case(IngredientTypeID::COCOA, 39, "COCOA"),
        Case(IngredientTypeID::TOFU, 40, "TOFU"),
        Case(IngredientTypeID::BLACKCHOCO, 41, "BLACKCHOCO"),
        Case(IngredientTypeID::ALMOND, 42, "ALMOND"),
        Case(IngredientTypeID::WALNUT, 43, "WALNUT"),
        Case(IngredientTypeID::ICE, 44, "ICE"),
        Case(IngredientTypeID::ICECREAM, 45, "ICECREAM"),
        Case(IngredientTypeID::MILKPOW, 46, "MILKPOW"),
        Case(IngredientTypeID::POTSTARCH, 47, "POTSTARCH"),
        Case(IngredientTypeID::STRAWBE, 48, "STRAWBE"),

        Case(RecipeTypeID::NULL_, 0, "NULL"),
        Case(RecipeTypeID::REC01, 1, "REC01"),
        Case(RecipeTypeID::REC02, 2, "REC02"),
        Case(RecipeTypeID::REC03, 3, "REC03"),

        Case(AssetReferenceType::CORE_PREFAB, 0, "CORE_PREFAB"),
        Case(AssetReferenceType::META_PREFAB, 1, "META_PREFAB"),
        Case(AssetReferenceType::CONSTRUCTOR, 2, "CONSTRUCTOR"),

        Case(QuantityFormatTemplate::NONE, 0, "NONE"),
        Case(QuantityFormatTemplate::CUP, 1, "CUP"),
        Case(QuantityFormatTemplate::SPOON, 2, "SPOON"),
        Case(QuantityFormatTemplate::ML, 3, "ML"),
        Case(QuantityFormatTemplate::GRAM, 4, "GRAM"),

        Case(MouseStatus::NULL_, 0, "NULL"),
        Case(MouseStatus::HOLD, 1, "HOLD"),
        Case(MouseStatus::RELEASE, 2, "RELEASE"),
        Case(MouseStatus::CLICK_ON_UI, 3, "CLICK_ON_UI"),

        Case(AdType::STARTUP, 0, "STARTUP"),
        Case(AdType::INTERSTITIAL, 1, "INTERSTITIAL"),
        Case(AdType::REWARDED, 2, "REWARDED"),
        Case(AdType::RESUMED, 3, "RESUMED"),
        Case(AdType::REWARDED_INTERSTITIAL, 4, "REWARDED_INTERSTITIAL"),

        Case(AdsTrackingConsentType::NEGATIVE, -1, "NEGATIVE"),
        Case(AdsTrackingConsentType::UNDECLARED, 0, "UNDECLARED"),
        Case(AdsTrackingConsentType::POSITIVE, 1, "POSITIVE"),
    };
    return cases;
}

TEST(EnumerationTest, EveryEnumeratorHasItsFixedNumberAndItsNameAsText) {
    for (const EnumCase& c : AllCases()) {
        // All rows run in one test body, so the trace adds the row's expected name to a failure; a
        // mismatch of two bare numbers would not tell which row it came from.
        SCOPED_TRACE(c.expectedName);
        // EXPECT instead of ASSERT lets the loop go on after a mismatch, so one run reports every
        // row that differs.
        EXPECT_EQ(c.value, c.expectedValue);
        EXPECT_EQ(c.name, c.expectedName);
    }
}

// GameStage is the one enum in the table whose NULL_ is not 0: CORE is 0 and NULL_ is 2. A stage
// left at zero therefore reads as CORE, and code must not take zero to mean that no stage is set.
TEST(EnumerationTest, ZeroInitialisedGameStageIsCoreNotNull) {
    EXPECT_EQ(GameStage{}, GameStage::CORE);
    EXPECT_NE(GameStage{}, GameStage::NULL_);
}

// For a number without an enumerator, ToString falls back to the decimal number instead of
// throwing or returning an empty text.
TEST(EnumerationTest, ValueOutsideTheEnumerationPrintsItsNumber) {
    // 9 lies in the gap between STRAW 8 and BLUE1 10, so a range check from the lowest to the
    // highest value would not detect it.
    EXPECT_EQ(ToString(static_cast<BushTypeID>(9)), "9");
    // One below NEGATIVE, the lowest value; the minus sign must survive in the text.
    EXPECT_EQ(ToString(static_cast<AdsTrackingConsentType>(-2)), "-2");
    // One past ON_NEXT_STEP, which is 15.
    EXPECT_EQ(ToString(static_cast<TriggerType>(16)), "16");
}

} // namespace
} // namespace ov::data
