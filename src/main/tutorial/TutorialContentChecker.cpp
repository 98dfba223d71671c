/*
 * Reports names in the tutorial content that lead nowhere. Check compares three kinds of
 * reference: the template keys of each step against the view settings, the tags of steps and
 * recipe hints against TutorialTargetTags::ALL, and the text keys of the view settings against the
 * text table. A problem goes to the report and does not stop the check, so one run can list
 * several.
 */
#include "main/tutorial/TutorialContentChecker.h"

#include "main/content/ContentLoader.h"
#include "main/content/TutorialTargetTags.h"

#include <algorithm>
#include <set>

namespace ov::main {

namespace {

bool IsSceneTag(const std::string& tag) {
    return std::any_of(TutorialTargetTags::ALL.begin(), TutorialTargetTags::ALL.end(),
                       [&tag](const char* known) { return tag == known; });
}

std::string TagProblem(const std::string& tag) {
    std::string known;
    for (const char* name : TutorialTargetTags::ALL) {
        // The comma goes before each name but the first: A and B give "A, B".
        known += known.empty() ? name : std::string(", ") + name;
    }
    return "no scene gives an object the tag \"" + tag + "\" (tags: " + known + ")";
}

} // namespace

void TutorialContentChecker::Check(const GameContent& content, const TutorialViewSettings& views,
                                   const std::optional<data::I18nData>& texts, const std::string& textFile,
                                   ContentReport& report) {
    const std::vector<std::string> keys = views.Keys();
    for (const auto& step : content.tutorialSteps) {
        const auto& assets = step->GetAssetReferences();
        for (std::size_t i = 0; i < assets.size(); ++i) {
            if (std::find(keys.begin(), keys.end(), assets[i]) == keys.end()) {
                // The index counts from 0: a bad second asset is reported as the step's name and
                // ._assets[1].
                report.Add(ContentLoader::TUTORIAL_STEPS_FILE,
                           step->Name() + "._assets[" + std::to_string(i) + "]",
                           "\"" + assets[i] + "\" is no template of " + TutorialViewSettings::FILE);
            }
        }
        const std::string& tag = step->Focus().LookAtObjectTag();
        // An empty tag is let through here and for the recipe hints, as it names no object.
        if (!tag.empty() && !IsSceneTag(tag)) {
            report.Add(ContentLoader::TUTORIAL_STEPS_FILE, step->Name() + ".FocusSettings._tag",
                       TagProblem(tag));
        }
    }
    for (std::size_t i = 0; i < views.recipeHints.size(); ++i) {
        const auto& hint = views.recipeHints[i];
        const std::string field = "recipeHints[" + std::to_string(i) + "].";
        for (const auto& [name, tag] : {std::pair{"closeButtonTag", hint.closeButtonTag},
                                        std::pair{"cookButtonTag", hint.cookButtonTag}}) {
            if (!tag.empty() && !IsSceneTag(tag)) {
                report.Add(TutorialViewSettings::FILE, field + name, TagProblem(tag));
            }
        }
    }
    // Without a table only the text keys go unchecked, as the checks above do not need it.
    if (!texts.has_value()) {
        return;
    }
    std::set<std::string> known;
    for (const auto& item : texts->items) {
        known.insert(item.k);
    }
    for (const std::string& key : views.TextKeys()) {
        if (!key.empty() && known.count(key) == 0) {
            // TextKeys gives bare keys, so the report has no field to name.
            report.Add(TutorialViewSettings::FILE, "",
                       "text key \"" + key + "\" is missing from " + textFile);
        }
    }
}

} // namespace ov::main
