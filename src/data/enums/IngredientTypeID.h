#pragma once

#include "data/enums/EnumRange.h"

#include <cstdint>
#include <string>

namespace ov::data {

// Part of an ingredient's identity and of the save file. Berries come first, except the
// strawberry, which was added after the other ingredients.
enum class IngredientTypeID : std::int32_t {
    NULL_ = 0,
    BLUBE = 1,
    CHERRBE = 2,
    CRANBE = 3,
    RASPBE = 4,
    HIPPOBE = 5,
    BCURBE = 6,
    BLACKBE = 7,
    SUGAR = 10,
    BANANA = 11,
    WATER = 12,
    SPARKWATER = 13,
    ORANGEJU = 14,
    APPLEJU = 15,
    MILK = 16,
    ALMILK = 17,
    SOYMILK = 18,
    YOGURT = 19,
    ORTEA = 20,
    GRTEA = 21,
    CREAM20P = 22,
    SHUPOWDER = 23,
    HONEY = 24,
    LEMON = 25,
    GINGER = 26,
    KIWI = 27,
    MELON = 28,
    BEAT = 29,
    APPLE = 30,
    CELERY = 31,
    DATE = 32,
    LIME = 33,
    CINAMON = 34,
    VANILLA = 35,
    BASIL = 36,
    FRESHMINT = 37,
    ANISEED = 38,
    COCOA = 39,
    TOFU = 40,
    BLACKCHOCO = 41,
    ALMOND = 42,
    WALNUT = 43,
    ICE = 44,
    ICECREAM = 45,
    MILKPOW = 46,
    POTSTARCH = 47,
    STRAWBE = 48,
};

template <> struct EnumRange<IngredientTypeID> {
    static constexpr IngredientTypeID FIRST = IngredientTypeID::NULL_;
    static constexpr IngredientTypeID LAST = IngredientTypeID::STRAWBE;
};

// The enumerator's name ("NULL" for NULL_); a value outside the enumeration gives its number.
std::string ToString(IngredientTypeID value);

} // namespace ov::data
