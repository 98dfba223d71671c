#include "look/LookPictures.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "main/content/ContentLoader.h"
#include "main/content/GameContent.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/view/LevelViewTemplates.h"
#include "main/level/viewer/BushStage.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>

namespace ov::main::test {
namespace {

const std::string ASSETS = std::string(ORVANTA_SOURCE_DIR) + "/assets";

const GameContent& Content() {
    static const GameContent content =
        ContentLoader(ContentLoader::DirectorySource(ASSETS + "/content")).Load();
    return content;
}

// One berry at the origin, seen a little from the side as on the bush, one state at a time.
class BerryLookTest : public ::testing::TestWithParam<std::size_t> {
protected:
    static void SetUpTestSuite() {
        studio = new LookStudio(240, 240, Content(), LevelViewSettings::Load(ASSETS));
    }
    static void TearDownTestSuite() {
        delete studio;
        studio = nullptr;
    }

    // The berry's picture in each state of its chain.
    std::map<data::BerryStateType, Picture> PicturesOf(const std::shared_ptr<BerrySO>& berry) {
        engine::Engine& engine = studio->Engine();
        engine::Camera* camera = studio->Framing().mainCamera;
        camera->transform().SetPosition({0.0f, 0.12f, -1.1f});
        std::shared_ptr<BerryView> view;
        engine.assets().InstantiateAsync(*berry->GetAssetReference(data::AssetReferenceType::CORE_PREFAB),
                                         [&](const engine::InstantiateResult& result) {
                                             auto* found = result.object->GetComponent<BerryView>();
                                             view = std::static_pointer_cast<BerryView>(
                                                 found->shared_from_this());
                                         });
        studio->RunFrames(2);
        EXPECT_NE(view, nullptr);
        std::map<data::BerryStateType, Picture> pictures;
        if (view == nullptr) {
            return pictures;
        }
        // Its up axis (out of the bush) towards the camera and tilted up, as a berry on a bush's flank.
        view->transform().SetRotation(glm::angleAxis(glm::radians(-55.0f), glm::vec3(1.0f, 0.0f, 0.0f)) *
                                      glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        view->transform().SetPosition({0.0f, -0.05f, 0.0f});
        view->Show();
        for (const auto& state : LevelViewTemplates::StateChain(berry->InitialState())) {
            // A long state, so the end-of-life animations stay away from the picture.
            view->UpdateState(state, {60.0f});
            studio->RunFrames(30);
            pictures[state->StateType()] = studio->Capture();
            if (!PictureFolder().empty()) {
                studio->Save(PictureFolder() + "/berry_" + berry->Name() + "_" +
                             data::ToString(state->StateType()) + ".png");
            }
        }
        engine.Destroy(view->gameObject());
        studio->RunFrames(1);
        return pictures;
    }

    static LookStudio* studio;
};

LookStudio* BerryLookTest::studio = nullptr;

TEST_P(BerryLookTest, TheThreeStatesHaveSilhouettesOfTheirOwn) {
    const auto berry = Content().berries.at(GetParam());
    SCOPED_TRACE(berry->Name());
    const auto pictures = PicturesOf(berry);
    ASSERT_EQ(pictures.size(), 3u);
    std::map<data::BerryStateType, Mask> masks;
    for (const auto& [type, picture] : pictures) {
        masks[type] = Mask::Of(picture, BushStage::SKY);
        EXPECT_GT(masks[type].Area(), 300u) << data::ToString(type) << " is hardly visible";
    }
    const std::vector<std::pair<data::BerryStateType, data::BerryStateType>> pairs{
        {data::BerryStateType::FLOWER, data::BerryStateType::READY},
        {data::BerryStateType::READY, data::BerryStateType::ROTTEN},
        {data::BerryStateType::FLOWER, data::BerryStateType::ROTTEN}};
    for (const auto& [a, b] : pairs) {
        // Told apart by shape and size alone: well under the overlap of two looks of one state.
        EXPECT_LT(masks[a].Overlap(masks[b]), 0.7f) << data::ToString(a) << " and " << data::ToString(b);
    }
    // Ripe is the big one; rotten has shrunk.
    EXPECT_GT(masks[data::BerryStateType::READY].Area(), masks[data::BerryStateType::ROTTEN].Area() * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryBerry, BerryLookTest,
                         ::testing::Range<std::size_t>(0, Content().berries.size()),
                         [](const auto& param) { return Content().berries.at(param.param)->Name(); });

} // namespace
} // namespace ov::main::test
