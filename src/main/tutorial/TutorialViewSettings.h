#pragma once

#include "data/enums/TriggerType.h"
#include "main/content/ContentReport.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ov::main {

// The tutorial's view templates and their authored values, read from content/tutorial/tutorial_views.json.
struct TutorialViewSettings {
    // Relative to assets/content, as reports name it.
    static constexpr const char* FILE = "tutorial/tutorial_views.json";

    struct Speech {
        std::string key;
        // The small line under the bubble.
        std::string continueText;
        std::string bubblePicture;
    };
    struct Hand {
        std::string key;
        std::string picture;
    };
    struct Cutout {
        std::string key;
        glm::vec4 dimColor{0.0f, 0.0f, 0.0f, 0.6f};
        float padding = 16.0f;
        float cornerRadius = 28.0f;
    };
    struct Message {
        std::string key;
        std::string text;
        std::string picture;
        data::TriggerType showOnTrigger = data::TriggerType::NULL_;
        float seconds = 3.0f;
    };
    struct RecipeHint {
        std::string key;
        std::string closeButtonTag;
        std::string cookButtonTag;
        std::string handPicture;
    };

    // Over the windows and the menu, under the loading screen.
    int sortOrder = 600;
    Speech speech;
    Hand hand;
    Cutout cutout;
    std::vector<Message> messages;
    std::vector<RecipeHint> recipeHints;

    // Every template key, in file order.
    std::vector<std::string> Keys() const;
    // The text keys the templates show.
    std::vector<std::string> TextKeys() const;

    // Problems go into the report; a broken value keeps its default.
    static TutorialViewSettings Parse(const std::string& text, ContentReport& report);
    // Throws ContentError when the file is missing or has a problem.
    static TutorialViewSettings Load(const std::string& assetRoot);
};

} // namespace ov::main
