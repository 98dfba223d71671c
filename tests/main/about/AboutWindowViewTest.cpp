/*
 * Checks that the about window fills its labels from a data source at each opening. The fixture
 * builds the labels by hand and shares one table of texts, whose keys are the labels' first
 * contents. The test sets the source, shows the window, compares the labels and hides it again,
 * twice over.
 */
#include "main/about/AboutWindowView.h"

#include "engine/core/ApplicationServices.h"
#include "main/windows/WindowTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace ov::main {
namespace {

class AboutWindowViewTest : public test::WindowScene {
protected:
    AboutWindowView& MakeWindow() {
        auto& object = engine->CreateObject("About");
        AboutWindowView::Parts parts;
        parts.version = &Child(object, "Version").AddComponent<engine::Text>();
        parts.aboutInfo = &Child(object, "AboutInfo").AddComponent<engine::Text>();
        // The label begins with its key as its text, so opening the window has to turn
        // "about.message" into "Pick berries.".
        parts.aboutInfo->SetText("about.message");
        parts.credentials = &Child(object, "Credentials").AddComponent<engine::Text>();
        parts.credentials->SetText("about.credentials");
        object.SetActive(false);
        return object.AddComponent<AboutWindowView>(parts);
    }

    std::shared_ptr<test::TableTexts> aboutTexts =
        std::make_shared<test::TableTexts>(std::map<std::string, std::string>{
            {"about.message", "Pick berries."},
            {"about.credentials", "Read our <link=\"https://a.example\">policy</link>."}});
};

TEST_F(AboutWindowViewTest, TheVersionComesFirstAndTheTextsFromTheKeysOfTheTemplateAtEveryOpening) {
    AboutWindowView& view = MakeWindow();
    // The second pass guards the lookup: by then the label holds "Pick berries.", which is no key
    // in the table, so a view that looked up its current text again would miss.
    for (int opening = 0; opening < 2; ++opening) {
        view.SetDataSource(aboutTexts);
        view.Show();
        EXPECT_EQ(view.GetParts().version->GetText(), engine->application().Version() + " v");
        EXPECT_EQ(view.GetParts().aboutInfo->GetText(), "Pick berries.") << "opening " << opening;
        EXPECT_EQ(view.GetParts().credentials->GetText(),
                  "Read our <link=\"https://a.example\">policy</link>.");
        view.Hide();
        Seconds(1.0);
    }
}

} // namespace
} // namespace ov::main
