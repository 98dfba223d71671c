/*
 * Breaks a private copy of the assets folder in one place per case, and checks that the content
 * checker and the game both refuse it with the same problem line. The table in Mutations() feeds
 * the parameterised test: a case applies its edit to its own AssetsCopy, runs the checker on that
 * folder, then starts the game on it through --assets-dir. ProblemLine picks the matching line out
 * of both outputs for the comparison. The last test takes an unedited copy through both programs,
 * so a refusal can be put down to the edit and not to the copying.
 */
#include "OrvantaRun.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

// A copy of the shipped assets folder that one case breaks.
class AssetsCopy {
public:
    // The process id keeps test processes running side by side apart. Within one process a name
    // must not be in use by another live copy, because the folder is deleted before it is filled.
    // As the root already exists, the contents of assets land directly in it, giving content/ and
    // not assets/content/.
    explicit AssetsCopy(const std::string& name) {
        _root = BinaryDir() / "e2e" / ("assets-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::filesystem::copy(std::filesystem::path(ORVANTA_SOURCE_DIR) / "assets", _root,
                              std::filesystem::copy_options::recursive);
    }
    ~AssetsCopy() { std::filesystem::remove_all(_root); }

    std::filesystem::path File(const std::string& relative) const { return _root / relative; }
    const std::filesystem::path& Root() const { return _root; }

    // Parses the file, lets the callback change the document in place and writes it back. The
    // inner scope closes the reader before the same file is truncated for writing.
    void Edit(const std::string& relative, const std::function<void(Json&)>& edit) const {
        Json document;
        {
            std::ifstream in(File(relative));
            document = Json::parse(in);
        }
        edit(document);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // tool is started on the folder.
        std::ofstream(File(relative)) << document.dump(2);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(File(relative)) << text;
    }

private:
    std::filesystem::path _root;
};

// Returns a reference into the document, so an assignment through it changes what Edit writes
// back. An unknown name throws, which fails the case instead of leaving the copy unbroken.
Json& Named(Json& list, const std::string& name) {
    for (Json& element : list) {
        if (element["name"] == name) {
            return element;
        }
    }
    throw std::out_of_range("no content asset named " + name);
}

struct Mutation {
    const char* name;
    std::function<void(const AssetsCopy&)> apply;
    // The problem line both the checker and the game print: "file: field: message".
    std::string file;
    // Empty when a problem line of the file is enough, as for the emptied files, where there is no
    // field to point at.
    std::string field;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Mutation; without it a failing case would be shown as raw bytes.
void PrintTo(const Mutation& mutation, std::ostream* out) {
    *out << mutation.name;
}

const std::vector<Mutation>& Mutations() {
    static const std::vector<Mutation> cases = {
        {"EmptyLevelViews", [](const AssetsCopy& a) { a.Write("content/level/level_views.json", ""); },
         "level/level_views.json", ""},
        {"EmptySounds", [](const AssetsCopy& a) { a.Write("content/audio/sounds.json", ""); },
         "audio/sounds.json", ""},
        {"EmptyAudioSettings", [](const AssetsCopy& a) { a.Write("content/audio/audio_settings.json", ""); },
         "audio/audio_settings.json", ""},
        {"BadColour",
         [](const AssetsCopy& a) {
             a.Edit("content/level/level_views.json",
                    [](Json& d) { d["berryViews"][0]["berry"] = "#GG0000"; });
         },
         "level/level_views.json", "berryViews[0].berry"},
        {"UnknownCoreView",
         [](const AssetsCopy& a) {
             a.Edit("content/bushes.json",
                    [](Json& d) { Named(d["bushes"], "BlueberryBush")["_coreView"] = "core/nosuchbush"; });
         },
         "bushes.json", "BlueberryBush._coreView"},
        {"BerryListedTwice",
         [](const AssetsCopy& a) {
             // The copy of the first berry goes to the end, and the problem is expected there:
             // index 8 holds only while the shipped list has eight berries, 0 to 7. Adding a berry
             // to the game moves it.
             a.Edit("content/game_settings.json", [](Json& d) { d["_berries"].push_back(d["_berries"][0]); });
         },
         "game_settings.json", "GameSettings._berries[8]"},
        {"FirstBandCountZero",
         [](const AssetsCopy& a) {
             a.Edit("content/emitting_delay_settings.json", [](Json& d) {
                 Named(d["settings"], "BlueberryBushPacing")["_emittingDelaySettings"][0]["count"] = 0;
             });
         },
         "emitting_delay_settings.json", "BlueberryBushPacing._emittingDelaySettings[0].count"},
        {"LifeTimeOverflows",
         [](const AssetsCopy& a) {
             // 1e300 is still a valid JSON number, so the file parses and the refusal has to come
             // from the range of the value. The state is picked by position, so BlueberryFlower
             // must stay first in the list.
             a.Edit("content/berry_states.json", [](Json& d) { d["states"][0]["_lifeTimeMin"] = 1e300; });
         },
         "berry_states.json", "BlueberryFlower._lifeTimeMin"},
        {"EmptyPacingRules",
         [](const AssetsCopy& a) {
             a.Edit("content/emitting_delay_settings.json", [](Json& d) {
                 Named(d["settings"], "BlueberryBushPacing")["_emittingDelaySettings"][0]["rules"] =
                     Json::array();
             });
         },
         "emitting_delay_settings.json", "BlueberryBushPacing._emittingDelaySettings[0].rules"},
        {"LevelQuotaZero",
         [](const AssetsCopy& a) {
             a.Edit("content/bushes.json",
                    [](Json& d) { Named(d["bushes"], "BlueberryBush")["_berriesCountLevel"] = 0; });
         },
         "bushes.json", "BlueberryBush._berriesCountLevel"},
        {"NoBerriesAtOnce",
         [](const AssetsCopy& a) {
             a.Edit("content/emitting_delay_settings.json", [](Json& d) {
                 Named(d["settings"],
                       "BlueberryBushPacing")["_emittingDelaySettings"][0]["rules"][0]["maxItemsAtOnce"] = 0;
             });
         },
         "emitting_delay_settings.json",
         "BlueberryBushPacing._emittingDelaySettings[0].rules[0].maxItemsAtOnce"},
        {"RepeatedTextKey",
         [](const AssetsCopy& a) {
             // Right after the first, so the index stays when keys are added to the table.
             a.Edit("i18n/en.json",
                    [](Json& d) { d["items"].insert(d["items"].begin() + 1, d["items"][0]); });
         },
         "i18n/en.json", "items[1].k"},
    };
    return cases;
}

class BrokenContent : public ::testing::TestWithParam<Mutation> {};

// The first problem line naming the case's file and field, from what a tool printed.
std::string ProblemLine(const std::string& printed, const Mutation& mutation) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        // The colon after the field keeps a longer path from matching: "rules: " is not found in a
        // line about "rules[0].maxItemsAtOnce: ".
        if (line.rfind(mutation.file + ": ", 0) == 0 &&
            (mutation.field.empty() || line.find(mutation.field + ": ") != std::string::npos)) {
            return line;
        }
    }
    return {};
}

TEST_P(BrokenContent, FailsTheCheckAndTheGameStartWithTheSameMessage) {
    const Mutation& mutation = GetParam();
    const AssetsCopy assets(mutation.name);
    mutation.apply(assets);

    const ProcessResult check =
        RunProcess({(BinaryDir() / "app" / "orvanta-content" / "orvanta-content").string(), "check",
                    assets.Root().string()},
                   assets.Root() / "check-stderr.txt");
    EXPECT_EQ(check.exitCode, 1) << check.err;
    EXPECT_TRUE(check.out.empty()) << "the problems belong on stderr:\n" << check.out;
    const std::string checked = ProblemLine(check.err, mutation);
    // Needed before the comparison below, since two missing lines would both be empty strings and
    // count as equal.
    EXPECT_FALSE(checked.empty()) << "the check names no " << mutation.file << " " << mutation.field << ":\n"
                                  << check.err;

    OrvantaRun run(std::string("broken-") + mutation.name);
    // The script asks for a state first, so a game that got as far as running it would leave a
    // state line behind.
    const ProcessResult game = run.Run("state\nquit\n", {"--assets-dir", assets.Root().string()});
    EXPECT_EQ(game.exitCode, 1) << game.err;
    EXPECT_NE(game.err.find("orvanta: start-up failed: Content cannot be loaded:"), std::string::npos)
        << game.err;
    // Compares the whole line, so the message must agree too, not just the file and field.
    EXPECT_EQ(ProblemLine(game.err, mutation), checked) << game.err;
    EXPECT_TRUE(run.LinesOf("state").empty()) << "the game ran on content the check refuses";
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Mutations, BrokenContent, ::testing::ValuesIn(Mutations()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BrokenContent, TheShippedAssetsCopiedPassAndStart) {
    const AssetsCopy assets("Shipped");
    const ProcessResult check =
        RunProcess({(BinaryDir() / "app" / "orvanta-content" / "orvanta-content").string(), "check",
                    assets.Root().string()},
                   assets.Root() / "check-stderr.txt");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    OrvantaRun run("shipped-copy");
    const ProcessResult game = run.Run("state\nquit\n", {"--assets-dir", assets.Root().string()});
    EXPECT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(run.LinesOf("state").size(), 1u);
}

} // namespace
} // namespace ov::e2e
