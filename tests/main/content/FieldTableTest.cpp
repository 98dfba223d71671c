/*
 * Reads small JSON objects through a field table and checks the values and problems that result.
 * SampleFields() describes the fields, ReadSample() declares the names that references may use and
 * then reads one object, and the tests start from Good() and spoil single fields of it.
 */
#include "main/content/FieldTable.h"

#include "ContentTestSupport.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

using Json = nlohmann::json;

struct Part {
    std::string name;
};

struct Base {
    int count = 3;
};

// Derives from Base so that its table can include the fields of the base table. The initial values
// show through wherever an optional field is absent.
struct Sample : Base {
    float size = 1.0f;
    std::string color;
    std::string accent;
    std::vector<std::shared_ptr<Part>> parts;
    data::GameStage stage = data::GameStage::NULL_;
};

const FieldTable<Base>& BaseFields() {
    // Optional() applies to the field named just before it. An absent count keeps its initial 3,
    // while a present one must lie within 1 to 9, both included.
    static const FieldTable<Base> table = FieldTable<Base>().Int("count", &Base::count, 1, 9).Optional();
    return table;
}

const FieldTable<Sample>& SampleFields() {
    // Built once, on the first call. Size must be above 0, as the bound itself is excluded; color
    // must not be empty; parts needs at least one entry and no repeats; stage refuses NULL. An
    // absent accent is filled from color, so color must have its value by then.
    static const FieldTable<Sample> table =
        FieldTable<Sample>()
            .Include(BaseFields())
            .Float("size", &Sample::size, {0.0f, true})
            .Text("color", &Sample::color, true)
            .Text("accent", &Sample::accent)
            .Optional([](Sample& sample) { sample.accent = sample.color; })
            .References("parts", &Sample::parts, "part", {1, true})
            .Enum("stage", &Sample::stage, false)
            .Check([](const Sample& sample, JsonFields& fields) {
                // A rule that looks at the values already read reports through the same
                // JsonFields, so its problem carries the same file and owner as those of single
                // fields.
                if (sample.size > 10.0f) {
                    fields.Problem("size", "too large");
                }
            });
    return table;
}

struct Read {
    Sample sample;
    ContentReport report;
};

Read ReadSample(const Json& object) {
    Read read;
    ContentNames names(read.report);
    // Names must be declared before the read, because references are looked up among them. Leaf
    // and Stem are valid parts; Other is known as a base, which provides the wrong-kind case.
    names.Declare(std::make_shared<Part>(Part{"Leaf"}), "Leaf", "part", "parts.json");
    names.Declare(std::make_shared<Part>(Part{"Stem"}), "Stem", "part", "parts.json");
    names.Declare(std::make_shared<Base>(), "Other", "base", "bases.json");
    // "Sample" is the owner that precedes each field in the report, as in Sample.count.
    JsonFields fields(read.report, "samples.json", "Sample", object);
    FieldReader reader{fields, &names};
    SampleFields().ReadInto(read.sample, reader);
    return read;
}

Json Good() {
    // Leaves out count and accent, the two optional fields, so a plain read also exercises their
    // defaults.
    return Json::parse(R"({"size": 2.5, "color": "red", "parts": ["Leaf", "Stem"], "stage": "META"})");
}

TEST(FieldTable, ReadsEveryFieldAndFillsOptionalOnesFromTheirDefaults) {
    const Read read = ReadSample(Good());
    EXPECT_TRUE(read.report.Empty()) << read.report.Text();
    EXPECT_EQ(read.sample.count, 3);
    EXPECT_FLOAT_EQ(read.sample.size, 2.5f);
    EXPECT_EQ(read.sample.accent, "red");
    ASSERT_EQ(read.sample.parts.size(), 2u);
    EXPECT_EQ(read.sample.parts[1]->name, "Stem");
    EXPECT_EQ(read.sample.stage, data::GameStage::META);
}

TEST(FieldTable, EachBadFieldIsReportedWithItsOwnerAndField) {
    struct Case {
        const char* what;
        const char* field;
        Json value;
        std::string reported;
        std::string message;
    };
    // Each row sets one field of the good object. 1e300 is a valid double but lies far above the
    // largest float, about 3.4e38. In the list with Leaf twice, the second entry is at fault,
    // hence parts[1].
    const std::vector<Case> cases = {
        {"a count out of range", "count", 0, "Sample.count", "must be within 1..9"},
        {"a size that overflows a float", "size", 1e300, "Sample.size", "must be a finite number"},
        {"a size at its exclusive bound", "size", 0.0, "Sample.size", "must be above 0"},
        {"an empty required text", "color", "", "Sample.color", "must be a non-empty text"},
        {"an empty list", "parts", Json::array(), "Sample.parts", "must not be empty"},
        {"a repeated reference", "parts", Json::array({"Leaf", "Leaf"}), "Sample.parts[1]", "listed twice"},
        {"a reference of another kind", "parts", Json::array({"Other"}), "Sample.parts[0]",
         "\"Other\" is a base, not a part"},
        {"a reference to nothing", "parts", Json::array({"Root"}), "Sample.parts[0]",
         "no part named \"Root\""},
        {"NULL where it is refused", "stage", "NULL", "Sample.stage", "is not a known value"},
        {"an enumerator past the range", "stage", "LATER", "Sample.stage", "is not a known value"},
        {"an unknown field", "colour", "red", "Sample.colour", "is not a field of this asset"},
        {"a rule between fields", "size", 11.0, "Sample.size", "too large"},
    };
    for (const Case& c : cases) {
        Json object = Good();
        // Replaces the field if it is there and adds it otherwise, as happens with count and
        // colour.
        object[c.field] = c.value;
        const Read read = ReadSample(object);
        EXPECT_TRUE(HasProblem(read.report, "samples.json", c.reported, c.message)) << c.what << "\n"
                                                                                    << read.report.Text();
    }
}

TEST(FieldTable, RulesBetweenFieldsWaitForFieldsThatRead) {
    Json object = Good();
    object["size"] = "large";
    object.erase("color");
    const Read read = ReadSample(object);
    EXPECT_TRUE(HasProblem(read.report, "samples.json", "Sample.size", "must be a number"));
    EXPECT_TRUE(HasProblem(read.report, "samples.json", "Sample.color", "is missing"));
    // Exactly two problems: neither the size rule nor the accent filled from the missing color may
    // add a third.
    EXPECT_EQ(read.report.Problems().size(), 2u) << read.report.Text();
}

} // namespace
} // namespace ov::main::test
