/*
 * Keeps asset names unique across kinds and words the problems for names that are taken, of
 * another kind or unknown.
 */
#include "main/content/ContentNames.h"

namespace ov::main {

namespace {

// Looks only at a lower-case first letter: "ingredient" gives "an ingredient", "berry" gives "a
// berry".
std::string WithArticle(const std::string& kind) {
    const bool vowel = !kind.empty() && std::string("aeiou").find(kind.front()) != std::string::npos;
    return (vowel ? "an " : "a ") + kind;
}

} // namespace

bool ContentNames::Claim(const std::string& name, const std::string& kind, const std::string& file) {
    // emplace leaves an existing entry alone, so the message names the first holder and a third
    // claim is still compared with it.
    const auto [found, added] = _kinds.emplace(name, std::make_pair(kind, file));
    if (!added) {
        _report.Add(file, name,
                    "the asset name is already used by " + WithArticle(found->second.first) + " in " +
                        found->second.second);
    }
    return added;
}

void ContentNames::Missing(const std::string& name, const std::string& kind, JsonFields& fields,
                           const std::string& field) const {
    const auto other = _kinds.find(name);
    if (other != _kinds.end()) {
        fields.Problem(field, "\"" + name + "\" is " + WithArticle(other->second.first) + ", not " +
                                  WithArticle(kind));
    } else {
        fields.Problem(field, "no " + kind + " named \"" + name + "\"");
    }
}

} // namespace ov::main
