#pragma once

#include "main/content/AssetReference.h"
#include "main/content/ContentNames.h"
#include "main/content/JsonFields.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ov::main {

// How many elements a list needs, and whether one may come twice. In a list of objects the game keys by one
// of their fields, `uniqueField` names it: two elements with one value there are refused.
struct ListRule {
    std::size_t minCount = 0;
    bool unique = false;
    const char* uniqueField = nullptr;
};

// The lowest number a float field takes; `above` makes the bound itself too low.
struct FloatRule {
    float min = std::numeric_limits<float>::lowest();
    bool above = false;
};

// What a table reads an object with: its fields and, in files that name other assets, the asset names.
struct FieldReader {
    JsonFields& fields;
    const ContentNames* names = nullptr;
};

// The fields of one kind of content object, each described once: its name, the member it fills, its kind
// and rules (range, reference target, list rules). Reading checks each field against its description and
// reports every problem under "<object>.<field>"; a field the table does not name is reported too. A class
// declares its table in a member function, so the members stay private.
template <typename T> class FieldTable {
public:
    using Read = std::function<void(T&, FieldReader&)>;

    // Any value with its own reader; `read` reports the problem and gives none for a bad value.
    template <typename V>
    FieldTable& Value(std::string name, V T::*member,
                      std::function<std::optional<V>(JsonFields&, const std::string&)> read) {
        return Add(name, [name, member, read](T& object, FieldReader& reader) {
            if (std::optional<V> value = read(reader.fields, name)) {
                object.*member = std::move(*value);
            }
        });
    }

    FieldTable& Int(std::string name, int T::*member, int min = std::numeric_limits<int>::min(),
                    int max = std::numeric_limits<int>::max()) {
        return Add(name, [name, member, min, max](T& object, FieldReader& reader) {
            const std::optional<int> value = reader.fields.Int(name);
            if (!value.has_value()) {
                return;
            }
            if (*value < min || *value > max) {
                reader.fields.Problem(name, RangeText(min, max));
                return;
            }
            object.*member = *value;
        });
    }

    FieldTable& Float(std::string name, float T::*member, FloatRule rule = {}) {
        return Add(name, [name, member, rule](T& object, FieldReader& reader) {
            const std::optional<float> value = reader.fields.Float(name);
            if (!value.has_value()) {
                return;
            }
            if (rule.above ? !(*value > rule.min) : !(*value >= rule.min)) {
                reader.fields.Problem(name, std::string(rule.above ? "must be above " : "must be at least ") +
                                                nlohmann::json(rule.min).dump());
                return;
            }
            object.*member = *value;
        });
    }

    FieldTable& Bool(std::string name, bool T::*member) {
        return Add(name, [name, member](T& object, FieldReader& reader) {
            if (const std::optional<bool> value = reader.fields.Bool(name)) {
                object.*member = *value;
            }
        });
    }

    FieldTable& Text(std::string name, std::string T::*member, bool nonEmpty = false) {
        return Add(name, [name, member, nonEmpty](T& object, FieldReader& reader) {
            const std::optional<std::string> value = reader.fields.Text(name);
            if (!value.has_value()) {
                return;
            }
            if (nonEmpty && value->empty()) {
                reader.fields.Problem(name, "must be a non-empty text");
                return;
            }
            object.*member = *value;
        });
    }

    // A text the member is made from, such as an icon's picture key.
    template <typename V> FieldTable& TextAs(std::string name, V T::*member) {
        return Add(name, [name, member](T& object, FieldReader& reader) {
            if (const std::optional<std::string> value = reader.fields.Text(name)) {
                object.*member = MakeFromText<V>(*value);
            }
        });
    }

    // A view template, effect or text asset key; null means none.
    FieldTable& Asset(std::string name, AssetReference T::*member) {
        return Add(name, [name, member](T& object, FieldReader& reader) {
            object.*member = reader.fields.Asset(name);
        });
    }

    // An enumerator by name, looked up over the enumeration's whole range; NULL only when allowed.
    template <typename E> FieldTable& Enum(std::string name, E T::*member, bool allowNull = true) {
        return Add(name, [name, member, allowNull](T& object, FieldReader& reader) {
            const std::optional<E> value = reader.fields.Enum<E>(name);
            if (!value.has_value()) {
                return;
            }
            if (!allowNull && ToString(*value) == "NULL") {
                reader.fields.Problem(name, "\"NULL\" is not a known value");
                return;
            }
            object.*member = *value;
        });
    }

    // The name of another asset of the kind `target` reads; a nullable reference may be null.
    template <typename R>
    FieldTable& Reference(std::string name, std::shared_ptr<R> T::*member, std::string target,
                          bool nullable = false) {
        return Add(name, [name, member, target, nullable](T& object, FieldReader& reader) {
            const std::optional<std::string> referenced = reader.fields.Reference(name, nullable);
            if (referenced.has_value() && !referenced->empty()) {
                object.*member = reader.names->template Find<R>(*referenced, target, reader.fields, name);
            }
        });
    }

    // A list of asset names; names that resolve to nothing are reported and left out.
    template <typename R>
    FieldTable& References(std::string name, std::vector<std::shared_ptr<R>> T::*member, std::string target,
                           ListRule rule = {}) {
        return Add(name, [name, member, target, rule](T& object, FieldReader& reader) {
            const nlohmann::json* list = ReadList(reader.fields, name, rule);
            if (list == nullptr) {
                return;
            }
            std::set<std::string> seen;
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string field = name + "[" + std::to_string(i) + "]";
                const nlohmann::json& element = (*list)[i];
                if (!element.is_string() || element.template get<std::string>().empty()) {
                    reader.fields.Problem(field, "must be an asset name");
                    continue;
                }
                const std::string referenced = element.template get<std::string>();
                if (rule.unique && !seen.insert(referenced).second) {
                    reader.fields.Problem(field, "\"" + referenced + "\" is listed twice");
                    continue;
                }
                if (auto asset = reader.names->template Find<R>(referenced, target, reader.fields, field)) {
                    (object.*member).push_back(std::move(asset));
                }
            }
        });
    }

    // A list of objects read by their own table; `make` turns each into the element kept (none drops it).
    template <typename S, typename V, typename Make>
    FieldTable& Objects(std::string name, std::vector<V> T::*member, const FieldTable<S>& table,
                        ListRule rule, Make make) {
        return Add(name, [name, member, &table, rule, make](T& object, FieldReader& reader) {
            const nlohmann::json* list = ReadList(reader.fields, name, rule);
            std::set<std::string> seen;
            for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
                const std::string field = reader.fields.Field(name) + "[" + std::to_string(i) + "]";
                if (!(*list)[i].is_object()) {
                    reader.fields.Report().Add(reader.fields.File(), field,
                                               "must be an object with " + table.Names());
                    continue;
                }
                if (rule.uniqueField != nullptr) {
                    const auto key = (*list)[i].find(rule.uniqueField);
                    if (key != (*list)[i].end() && !seen.insert(key->dump()).second) {
                        reader.fields.Report().Add(reader.fields.File(), field + "." + rule.uniqueField,
                                                   key->dump() + " is listed twice");
                        continue;
                    }
                }
                JsonFields elementFields(reader.fields.Report(), reader.fields.File(), field, (*list)[i]);
                FieldReader elementReader{elementFields, reader.names};
                S element{};
                table.ReadInto(element, elementReader);
                if (std::optional<V> kept = make(element); kept.has_value()) {
                    (object.*member).push_back(std::move(*kept));
                }
            }
        });
    }

    template <typename S>
    FieldTable& Objects(std::string name, std::vector<S> T::*member, const FieldTable<S>& table,
                        ListRule rule = {}) {
        return Objects<S, S>(std::move(name), member, table, rule,
                             [](S& element) -> std::optional<S> { return std::move(element); });
    }

    // One object read by its own table.
    template <typename S> FieldTable& Object(std::string name, S T::*member, const FieldTable<S>& table) {
        return Add(name, [name, member, &table](T& object, FieldReader& reader) {
            const nlohmann::json* value = reader.fields.Get(name);
            if (value == nullptr) {
                return;
            }
            if (!value->is_object()) {
                reader.fields.Problem(name, "must be an object with " + table.Names());
                return;
            }
            JsonFields objectFields(reader.fields.Report(), reader.fields.File(), reader.fields.Field(name),
                                    *value);
            FieldReader objectReader{objectFields, reader.names};
            table.ReadInto(object.*member, objectReader);
        });
    }

    // A field read by hand, for a shape no other kind has.
    FieldTable& Custom(std::string name, Read read) { return Add(std::move(name), std::move(read)); }

    // The last field may be left out; the member then keeps its default, or takes what `absent` gives.
    FieldTable& Optional(std::function<void(T&)> absent = nullptr) {
        _fields.back().optional = true;
        _fields.back().absent = std::move(absent);
        return *this;
    }

    // A rule over the whole object once its fields are read.
    FieldTable& Check(std::function<void(const T&, JsonFields&)> check) {
        _checks.push_back(std::move(check));
        return *this;
    }

    // The fields of a base class, read first.
    template <typename Base> FieldTable& Include(const FieldTable<Base>& base) {
        for (const auto& field : base.Fields()) {
            Add(field.name, [read = field.read](T& object, FieldReader& reader) { read(object, reader); });
            _fields.back().optional = field.optional;
            if (field.absent) {
                _fields.back().absent = [absent = field.absent](T& object) { absent(object); };
            }
        }
        for (const auto& check : base.Checks()) {
            _checks.push_back([check](const T& object, JsonFields& fields) { check(object, fields); });
        }
        return *this;
    }

    // Reads every field, runs the checks when the fields read well and reports the fields nobody names.
    void ReadInto(T& object, FieldReader& reader) const {
        const std::size_t problems = reader.fields.Report().Problems().size();
        for (const Field& field : _fields) {
            if (field.optional && !reader.fields.Has(field.name)) {
                if (field.absent) {
                    field.absent(object);
                }
                continue;
            }
            field.read(object, reader);
        }
        // Rules between fields speak of values as read; after a bad field they would only repeat it.
        for (std::size_t i = 0; i < _checks.size() && reader.fields.Report().Problems().size() == problems;
             ++i) {
            _checks[i](object, reader.fields);
        }
        reader.fields.ReportUnknown();
    }

    // "a, b and c" for messages about an object of the wrong shape.
    std::string Names() const {
        std::string names;
        for (std::size_t i = 0; i < _fields.size(); ++i) {
            names += (i == 0 ? "" : i + 1 == _fields.size() ? " and " : ", ") + _fields[i].name;
        }
        return names;
    }

    struct Field {
        std::string name;
        Read read;
        bool optional = false;
        std::function<void(T&)> absent;
    };
    const std::vector<Field>& Fields() const { return _fields; }
    const std::vector<std::function<void(const T&, JsonFields&)>>& Checks() const { return _checks; }

private:
    template <typename V> static V MakeFromText(const std::string& text) {
        if constexpr (std::is_same_v<V, std::string>) {
            return text;
        } else if constexpr (std::is_constructible_v<V, std::string>) {
            return V(text);
        } else {
            return std::make_shared<typename V::element_type>(text);
        }
    }

    static std::string RangeText(int min, int max) {
        if (max == std::numeric_limits<int>::max()) {
            return "must be at least " + std::to_string(min);
        }
        return "must be within " + std::to_string(min) + ".." + std::to_string(max);
    }

    static const nlohmann::json* ReadList(JsonFields& fields, const std::string& name, const ListRule& rule) {
        const nlohmann::json* list = fields.Array(name);
        if (list != nullptr && list->size() < rule.minCount) {
            fields.Problem(name, rule.minCount == 1
                                     ? "must not be empty"
                                     : "must have at least " + std::to_string(rule.minCount) + " elements");
        }
        return list;
    }

    FieldTable& Add(std::string name, Read read) {
        _fields.push_back({std::move(name), std::move(read), false, nullptr});
        return *this;
    }

    std::vector<Field> _fields;
    std::vector<std::function<void(const T&, JsonFields&)>> _checks;
};

} // namespace ov::main
