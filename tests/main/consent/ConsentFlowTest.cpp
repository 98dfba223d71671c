#include "main/consent/AdConsentView.h"
#include "main/consent/ConsentTemplates.h"
#include "main/consent/ConsentView.h"
#include "main/level/controller/LevelGame.h"

#include "adapter/consent/IConsentViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ov::main {
namespace {

using testing::LevelGame;

// The real game on a new profile: the garden opens with the privacy notice.
class ConsentFlowTest : public ::testing::Test {
protected:
    template <typename View> View* OpenPanel() const {
        for (View* view : game.engine.FindObjectsOfType<View>(false)) {
            if (!view->IsHidden()) {
                return view;
            }
        }
        return nullptr;
    }

    std::shared_ptr<businesslogic::IPlayerProfileService> Profile() const {
        return game.AppLocator()->Get<businesslogic::IPlayerProfileService>();
    }

    LevelGame game{false};
};

TEST_F(ConsentFlowTest, TheNoticeShowsOnANewProfileAndClosingItRecordsItAsRead) {
    ASSERT_TRUE(game.RunUntil([this] { return OpenPanel<ConsentView>() != nullptr; }, 120));
    game.RunSeconds(0.5);
    ConsentView* panel = OpenPanel<ConsentView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().Name(), ConsentTemplates::PRIVACY_WINDOW);
    EXPECT_EQ(panel->cancelButton, nullptr);
    EXPECT_EQ(panel->actionButton->gameObject().Name(), ConsentTemplates::OK_BUTTON);
    EXPECT_NEAR(panel->overlay->GetColor().a, 0.5f, 0.01f);
    EXPECT_NE(panel->message->GetText().find("<link="), std::string::npos);
    EXPECT_FALSE(Profile()->PrivacyPolicyConsent());

    panel->actionButton->onClick.Invoke();
    game.RunSeconds(0.5);
    EXPECT_TRUE(Profile()->PrivacyPolicyConsent());
    EXPECT_EQ(OpenPanel<ConsentView>(), nullptr);
}

} // namespace
} // namespace ov::main
