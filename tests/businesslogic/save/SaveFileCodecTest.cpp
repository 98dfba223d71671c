/*
 * Checks the whole save format from JSON text to file bytes and back, with a real cipher, JSON
 * service and file system. Encode turns profile text into bytes and Decode undoes it;
 * BinaryStringContainer::Write around Encrypt builds the files whose text Encode would refuse. The
 * tests also cover the list of mends for a profile and the reading of the security key from a
 * settings file in a temporary folder.
 */
#include "businesslogic/save/SaveFileCodec.h"

#include "SaveTestSupport.h"
#include "businesslogic/save/BinaryStringContainer.h"
#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFormatError.h"
#include "engine/core/PosixFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ov::businesslogic {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace ov::businesslogic::testing;

class SaveFileCodecTest : public ::testing::Test {
protected:
    EncryptionService encryption{nullptr, "0123456789abcdef0123456789abcdef"};
    JsonService json;
    TemporaryFolder folder;
    engine::PosixFileSystem fileSystem;
};

TEST_F(SaveFileCodecTest, EncodeWritesTheGameKeyOrderAndDecodeReadsIt) {
    // The input has two keys in reverse order and a space. Encode goes through the profile, so the
    // text comes back compact, in the fixed order and with the nine missing fields at their
    // defaults.
    const std::string bytes = SaveFileCodec::Encode(R"({"_soundOn":true, "_goldData":7})", encryption, json);
    EXPECT_EQ(SaveFileCodec::Decode(bytes, encryption, json, true),
              R"({"_entityID":0,"_goldData":7,"_ingredientsData":[],"_bushesMetaData":[],"_recipes":[],)"
              R"("_adsTrackingConsent":0,"_tutorialPassedSteps":[],"_musicOn":false,"_soundOn":true,)"
              R"("_privacyPolicyConsent":false,"_rewardedGoldDelay":0})");
    EXPECT_THROW(SaveFileCodec::Encode(R"({"_soundOn":"yes"})", encryption, json), JsonError);
}

TEST_F(SaveFileCodecTest, TextThatIsNotAProfileIsRefusedOnlyWhenChecked) {
    // The container and cipher layers are good here, so only the last argument of Decode decides:
    // false returns the text as it is, true parses it and blames the Json layer.
    const std::string bytes = BinaryStringContainer::Write(encryption.Encrypt("not json"));
    EXPECT_EQ(SaveFileCodec::Decode(bytes, encryption, json, false), "not json");
    try {
        SaveFileCodec::Decode(bytes, encryption, json, true);
        FAIL() << "accepted a text that is not a profile";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Layer(), SaveLayer::Json);
    }
}

TEST_F(SaveFileCodecTest, DeeplyNestedTextIsRefusedWithoutACrash) {
    const std::string deep =
        R"({"_future":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    try {
        SaveFileCodec::Decode(BinaryStringContainer::Write(encryption.Encrypt(deep)), encryption, json, true);
        FAIL() << "accepted a profile nested a million levels deep";
    } catch (const SaveFormatError& error) {
        EXPECT_EQ(error.Layer(), SaveLayer::Json);
        EXPECT_THAT(error.what(), HasSubstr("deeper than"));
    }
    // The same text meets two error types: Decode reports a SaveFormatError that carries the
    // layer, while Encode lets the JsonError through.
    EXPECT_THROW(SaveFileCodec::Encode(deep, encryption, json), JsonError);

    const auto settings = folder.Path() / "player_settings.json";
    WriteBytes(settings, std::string(100'000, '[') + std::string(100'000, ']'));
    EXPECT_THROW(SaveFileCodec::ReadSecurityKey(fileSystem, settings), std::runtime_error);
}

TEST_F(SaveFileCodecTest, MendsNameWhatTheGameChangesOnLoad) {
    EXPECT_THAT(SaveFileCodec::Mends(R"({"_goldData":7})", json), IsEmpty());
    // A profile with only gold needs no change. Here the count of -1 and the shared EntityID 4
    // give one message each, ingredients before bushes.
    const auto mends = SaveFileCodec::Mends(
        R"({"_ingredientsData":[{"ID":201,"Count":-1}],"_bushesMetaData":[{"EntityID":4},{"EntityID":4}]})",
        json);
    ASSERT_EQ(mends.size(), 2u);
    EXPECT_THAT(mends[0], HasSubstr("negative count"));
    EXPECT_THAT(mends[1], HasSubstr("two bushes have EntityID 4"));
}

TEST_F(SaveFileCodecTest, SecurityKeyComesFromThePlayerSettingsField) {
    const auto settings = folder.Path() / "player_settings.json";
    // No settings file is an ordinary case and gives nullopt. A file that exists but holds no
    // usable key throws instead, so the two must stay apart for the caller.
    EXPECT_EQ(SaveFileCodec::ReadSecurityKey(fileSystem, settings), std::nullopt);

    WriteBytes(settings, R"({"_defaultProfile":"DefaultProfile","_securityKey":"0123456789abcdef"})");
    EXPECT_EQ(SaveFileCodec::ReadSecurityKey(fileSystem, settings), "0123456789abcdef");

    // A number in place of the text, a missing field and cut JSON. The message has to name the
    // file in all three.
    for (const std::string& broken :
         {std::string(R"({"_securityKey":16})"), std::string("{}"), std::string("{")}) {
        WriteBytes(settings, broken);
        try {
            SaveFileCodec::ReadSecurityKey(fileSystem, settings);
            FAIL() << "accepted " << broken;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("player_settings.json"));
        }
    }
}

} // namespace
} // namespace ov::businesslogic
