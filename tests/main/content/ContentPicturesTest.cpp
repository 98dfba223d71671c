/*
 * Gathers the icon keys of the shipped ingredients, berries, recipes and products into one set,
 * then looks for a file behind each key. Entries without an icon meet under the empty key, so one
 * check finds them all.
 */
#include "ContentTestSupport.h"
#include "main/content/ContentLoader.h"
#include "main/content/SpriteReference.h"
#include "main/menu/PictureLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ov::main::test {
namespace {

// A missing holder and a holder without a sprite give the same empty key, so callers need not tell
// them apart.
std::string KeyOf(const std::shared_ptr<data::IHaveIcon>& holder) {
    const auto sprite = holder == nullptr ? nullptr : holder->GetIcon<SpriteReference>();
    return sprite == nullptr ? std::string() : sprite->key;
}

bool PictureExists(const std::string& key) {
    // A key is a path relative to either root, and a file under one of them is enough.
    for (const std::filesystem::path& root :
         {std::filesystem::path(ORVANTA_ASSETS_DIR), PictureLibrary::GeneratedRoot()}) {
        if (std::filesystem::is_regular_file(root / key)) {
            return true;
        }
    }
    return false;
}

// Every picture the storage, the recipe list and the shop show is drawn by the build or shipped, so no
// entry of the shipped content stands without its icon.
TEST(ContentPicturesTest, EveryIngredientRecipeAndProductOfTheContentHasItsPicture) {
    const GameContent content = ContentLoader(ContentFiles().Source()).Load();
    std::set<std::string> keys;
    for (const auto& ingredient : content.ingredients) {
        keys.insert(KeyOf(ingredient->StorageIcon()));
        keys.insert(KeyOf(ingredient->InactiveStorageIcon()));
    }
    for (const auto& berry : content.berries) {
        keys.insert(KeyOf(berry->StorageIcon()));
        keys.insert(KeyOf(berry->InactiveStorageIcon()));
    }
    for (const auto& recipe : content.recipes) {
        // The recipe is itself the icon holder, whereas the other assets hand one out.
        keys.insert(KeyOf(std::static_pointer_cast<data::IHaveIcon>(recipe)));
    }
    for (const auto& product : content.products) {
        keys.insert(KeyOf(product->Icon()));
    }
    EXPECT_EQ(keys.count(""), 0u) << "every entry names a picture";
    // 76 + 16 + 16 + 10 = 118 different keys. The set merges equal keys, so entries sharing a
    // picture lower the count.
    EXPECT_GE(keys.size(), 38u * 2 + 8u * 2 + 16u + 10u);
    for (const std::string& key : keys) {
        // Empty keys pass here because the check above has already reported them.
        EXPECT_TRUE(key.empty() || PictureExists(key)) << key;
    }
}

} // namespace
} // namespace ov::main::test
