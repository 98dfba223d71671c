/*
 * Reads a focus target from JSON and decides whether its fixed point counts. Both the tag and the
 * point are required fields, so a focus with a tag must still give a valid point.
 */
#include "main/content/FocusSettings.h"

#include "main/content/FieldTable.h"

namespace ov::main {

// The tag wins over the point even when both are given; an empty tag is what selects the point.
std::optional<data::OVVector3> FocusSettings::Position() const {
    if (!_tag.empty()) {
        return std::nullopt;
    }
    return _position;
}

const FieldTable<FocusSettings>& FocusSettings::Fields() {
    static const FieldTable<FocusSettings> table =
        FieldTable<FocusSettings>()
            .Text("_tag", &FocusSettings::_tag)
            .Custom("_position",
                    [](FocusSettings& focus, FieldReader& reader) {
                        const nlohmann::json* value = reader.fields.Get("_position");
                        if (value == nullptr) {
                            return;
                        }
                        // The size is tested before the elements are indexed, since indexing a
                        // const list past its end is undefined. Whole numbers count too: [0, 1.5,
                        // 2] passes.
                        if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() ||
                            !(*value)[1].is_number() || !(*value)[2].is_number()) {
                            reader.fields.Problem("_position", "must be three numbers [x, y, z]");
                            return;
                        }
                        focus._position = data::OVVector3{(*value)[0].get<float>(), (*value)[1].get<float>(),
                                                          (*value)[2].get<float>()};
                    })
            .Bool("NoFocus", &FocusSettings::NoFocus);
    return table;
}

} // namespace ov::main
