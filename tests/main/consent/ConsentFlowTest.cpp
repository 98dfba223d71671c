/*
 * Plays the consent dialogs through in a running game: a test lets the game run until a panel is
 * open, presses its button or taps its message, lets time pass, and then reads the result from the
 * profile, the tutorial state or the ad network. The privacy notice comes first on a new profile
 * and holds back the tutorial, while the tracking question waits until an ad is asked for.
 * Services come from the game's locator, so the tests see the same state as the game. Links are
 * caught by a recording URL opener and do not leave the test.
 */
#include "main/consent/AdConsentView.h"
#include "main/consent/ConsentTemplates.h"
#include "main/consent/ConsentView.h"
#include "main/level/controller/LevelGame.h"
#include "main/tutorial/TutorialAutomation.h"
#include "main/ui/HyperlinkOpener.h"

#include "adapter/consent/IConsentViewFactory.h"
#include "businesslogic/ads/IAdService.h"
#include "businesslogic/i18n/II18nService.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "engine/core/ApplicationServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "main/ads/TestAdNetwork.h"

#include <gtest/gtest.h>

namespace ov::main {
namespace {

using testing::LevelGame;

// The real game on a new profile: the garden opens with the privacy notice.
class ConsentFlowTest : public ::testing::Test {
protected:
    // Skips hidden views, since a closed panel may still exist as an object. Returns nullptr when
    // no panel of the type is open, which the tests use as proof that nothing shows.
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

    // For use where a panel is due to open, since the result is a reference. The panel is looked
    // up again after the extra 0.3 s, so the reference is to the one open at that moment.
    ConsentView& WaitForPanel() {
        EXPECT_TRUE(game.RunUntil([this] { return OpenPanel<ConsentView>() != nullptr; }, 120));
        game.RunSeconds(0.3);
        return *OpenPanel<ConsentView>();
    }

    // The automation's state holds null under "step" while no tutorial step is showing.
    bool TutorialStepShows() const {
        return !TutorialAutomation::DescribeState(*game.AppLocator(), game.app->TutorialSettings())
                    .at("step")
                    .is_null();
    }

    // A finger's tap on the message at a screen point.
    static void TapMessage(ConsentView& panel, const glm::vec2& point) {
        // Calls the link handler on the message's object directly, so the point decides which link
        // is hit, but buttons and overlays in front of it play no part.
        engine::PointerEventData tap;
        tap.position = point;
        panel.message->gameObject().GetComponent<HyperlinkOpener>()->OnPointerClick(tap);
    }

    // The platform's URL opener records what it is asked to open.
    void RecordOpenedLinks() {
        // Has to be installed before the first tap whose links a test wants to see.
        game.engine.application().SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // Declared before the game and so destroyed after it, because the opener held by the game
    // writes into this list.
    std::vector<std::string> opened;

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
    EXPECT_FALSE(TutorialStepShows()) << "the tutorial waits for the notice";

    // The consent is false before this press and true after it, so showing the notice does not
    // count as reading it.
    panel->actionButton->onClick.Invoke();
    game.RunSeconds(0.5);
    EXPECT_TRUE(Profile()->PrivacyPolicyConsent());
    EXPECT_EQ(OpenPanel<ConsentView>(), nullptr);
    EXPECT_TRUE(TutorialStepShows()) << "the tutorial starts after the notice";
}

TEST_F(ConsentFlowTest, TheNoticeComesBackAtEveryVisitOfTheGardenUntilItHasBeenClosed) {
    // The panel is left open on purpose: starting a level without pressing OK must not count as
    // having read the notice.
    WaitForPanel();
    game.StartLevel();
    game.BackToGarden();
    ConsentView& again = WaitForPanel();
    EXPECT_EQ(again.gameObject().Name(), ConsentTemplates::PRIVACY_WINDOW);
    again.actionButton->onClick.Invoke();
    game.RunSeconds(0.3);
    game.StartLevel();
    game.BackToGarden();
    // Gives a late panel time to appear before the check that there is none.
    game.RunSeconds(0.5);
    EXPECT_EQ(OpenPanel<ConsentView>(), nullptr) << "read once, never shown again";
}

TEST_F(ConsentFlowTest, ALinkOfTheNoticeOpensThroughThePlatformAndATapBesideItDoesNothing) {
    RecordOpenedLinks();
    ConsentView& panel = WaitForPanel();
    const auto links = panel.message->LinkRects();
    ASSERT_FALSE(links.empty());
    const engine::ScreenRect area = links.front().rect;
    // Two misses and then a hit. For a link at x 100, y 200, 80 wide and 20 high, the taps go to
    // (80, 210), (140, 160) and (140, 210), and only the last lies inside.
    TapMessage(panel, {area.x - 20.0f, area.y + area.h * 0.5f});
    TapMessage(panel, {area.x + area.w * 0.5f, area.y - 40.0f});
    EXPECT_TRUE(opened.empty());
    TapMessage(panel, {area.x + area.w * 0.5f, area.y + area.h * 0.5f});
    EXPECT_EQ(opened, std::vector<std::string>{links.front().link});
    EXPECT_FALSE(Profile()->PrivacyPolicyConsent()) << "a link leaves the notice open";
}

TEST_F(ConsentFlowTest, OnlyHttpAndHttpsLinksWithAHostAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://orvanta.example/privacy", true}, Case{"http://orvanta.example", true},
                          Case{"HTTPS://Orvanta.example/a?b#c", true}, Case{"ftp://orvanta.example/x", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://", false}, Case{"https:///etc/passwd", false},
                          Case{"https://someone@evil.example", false}, Case{"https://a.example/ x", false}}) {
        EXPECT_EQ(HyperlinkOpener::IsOpenable(c.url), c.opens) << c.url;
    }
    RecordOpenedLinks();
    ConsentView& panel = WaitForPanel();
    // Puts a refused address into the real message, to show that a tap applies the same rule as
    // IsOpenable. The tap goes 2 units inside the link's corner, so it does hit the link.
    panel.message->SetText("Read <link=\"file:///etc/passwd\">this</link>.");
    const auto links = panel.message->LinkRects();
    ASSERT_EQ(links.size(), 1u);
    TapMessage(panel, {links[0].rect.x + 2.0f, links[0].rect.y + 2.0f});
    EXPECT_TRUE(opened.empty());
}

TEST_F(ConsentFlowTest, TheFirstAdAsksForTrackingConsentAndADeclineStartsTheNetworkWithDoNotSell) {
    WaitForPanel().actionButton->onClick.Invoke();
    game.RunSeconds(0.3);
    const auto ads = game.AppLocator()->Get<businesslogic::IAdService>();
    int rewards = 0;
    // Asking for an ad is what brings up the tracking question. Until it is answered the ad
    // service stays uninitialised, as checked below.
    ads->ShowAd(data::AdType::REWARDED, common::Action<>::From([&rewards] { ++rewards; }), {});
    ASSERT_TRUE(game.RunUntil([this] { return OpenPanel<AdConsentView>() != nullptr; }, 120));
    game.RunSeconds(0.3);
    AdConsentView* panel = OpenPanel<AdConsentView>();
    EXPECT_EQ(panel->gameObject().Name(), ConsentTemplates::ADS_WINDOW);
    EXPECT_EQ(panel->actionButton->gameObject().Name(), ConsentTemplates::ACCEPT_BUTTON);
    ASSERT_NE(panel->cancelButton, nullptr);
    EXPECT_EQ(panel->cancelButton->gameObject().Name(), ConsentTemplates::DECLINE_BUTTON);
    const auto texts = game.AppLocator()->Get<businesslogic::II18nService>();
    EXPECT_EQ(panel->title->GetText(), texts->GetLocalizedTextByKey("consent.ad.title"));
    EXPECT_EQ(panel->message->GetText(), texts->GetLocalizedTextByKey("consent.ad.message"));
    EXPECT_FALSE(ads->Initialized());

    panel->cancelButton->onClick.Invoke();
    game.RunSeconds(0.5);
    // A decline is stored as an answer of its own and still starts the network, which is then told
    // not to sell data and that there is no user consent.
    EXPECT_EQ(Profile()->AdsTrackingConsent(), data::AdsTrackingConsentType::NEGATIVE);
    const auto* network = game.engine.FindObjectOfType<TestAdNetwork>(true);
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->SdkInitialized());
    EXPECT_TRUE(network->DoNotSell());
    EXPECT_FALSE(network->HasUserConsent());
    EXPECT_TRUE(ads->Initialized());
}

TEST_F(ConsentFlowTest, AReadNoticeCompletesAtOnceAndShowsNothing) {
    WaitForPanel().actionButton->onClick.Invoke();
    game.RunSeconds(0.3);
    int completed = 0;
    game.AppLocator()->Get<adapter::IConsentViewFactory>()->CreatePrivacyPolicyConsentView(
        common::Action<>::From([&completed] { ++completed; }));
    // Checked before the game runs on, so the callback has to come from within the call itself and
    // not from a later frame.
    EXPECT_EQ(completed, 1);
    game.RunSeconds(0.3);
    EXPECT_EQ(OpenPanel<ConsentView>(), nullptr);
}

} // namespace
} // namespace ov::main
