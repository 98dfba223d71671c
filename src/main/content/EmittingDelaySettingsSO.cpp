/*
 * Describes how delay bands are read from JSON, through three nested tables: the asset lists
 * bands, each band lists rules, and each rule gives an item limit and a delay range. Reading the
 * asset's table walks down through the other two. The outer tables keep references to the inner
 * ones, which must therefore outlive them; as function-local statics they do.
 */
#include "main/content/EmittingDelaySettingsSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

EmittingDelaySettingsSO::EmittingDelaySettingsSO(std::string assetName) : _name(std::move(assetName)) {}

namespace {

const FieldTable<data::OVDelayRule>& RuleFields() {
    static const FieldTable<data::OVDelayRule> table =
        FieldTable<data::OVDelayRule>()
            .Int("maxItemsAtOnce", &data::OVDelayRule::maxItemsAtOnce, 1)
            .Float("delayMin", &data::OVDelayRule::delayMin)
            .Float("delayMax", &data::OVDelayRule::delayMax)
            .Check([](const data::OVDelayRule& rule, JsonFields& fields) {
                // Equal delays pass, so 0 and 0 is accepted, while 2 and 1 is reported under
                // delayMin. This runs only when the rule's own fields read without a problem.
                if (!(rule.delayMin >= 0.0f && rule.delayMin <= rule.delayMax)) {
                    fields.Problem("delayMin", "delays must satisfy 0 <= delayMin <= delayMax");
                }
            });
    return table;
}

// A band of count 0 is never in force and a band without rules lets nothing grow.
const FieldTable<data::OVDelaySetting>& BandFields() {
    static const FieldTable<data::OVDelaySetting> table =
        FieldTable<data::OVDelaySetting>()
            .Int("count", &data::OVDelaySetting::count, 1)
            .Objects("rules", &data::OVDelaySetting::rules, RuleFields(), {1, false});
    return table;
}

} // namespace

const FieldTable<EmittingDelaySettingsSO>& EmittingDelaySettingsSO::Fields() {
    static const FieldTable<EmittingDelaySettingsSO> table = FieldTable<EmittingDelaySettingsSO>().Objects(
        "_emittingDelaySettings", &EmittingDelaySettingsSO::_emittingDelaySettings, BandFields(), {1, false});
    return table;
}

} // namespace ov::main
