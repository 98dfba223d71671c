#pragma once

#include "main/content/ContentReport.h"
#include "main/content/JsonFields.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace ov::main {

// Every asset of the content by its name, unique across all files, and the types a reference may ask
// for it as: a berry answers for a berry, an ingredient and an entity.
class ContentNames {
public:
    explicit ContentNames(ContentReport& report) : _report(report) {}

    // False, and a problem on the file, when the name is already taken.
    template <typename Asset, typename... AlsoAs>
    bool Declare(const std::shared_ptr<Asset>& asset, const std::string& name, const std::string& kind,
                 const std::string& file) {
        if (!Claim(name, kind, file)) {
            return false;
        }
        Serve<Asset>(asset, name);
        (Serve<AlsoAs>(asset, name), ...);
        return true;
    }

    // The asset of that name as a T; a problem naming the field when there is none.
    template <typename T>
    std::shared_ptr<T> Find(const std::string& name, const std::string& kind, JsonFields& fields,
                            const std::string& field) const {
        const auto found = _assets.find({std::type_index(typeid(T)), name});
        if (found != _assets.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        Missing(name, kind, fields, field);
        return nullptr;
    }

private:
    bool Claim(const std::string& name, const std::string& kind, const std::string& file);
    void Missing(const std::string& name, const std::string& kind, JsonFields& fields,
                 const std::string& field) const;

    template <typename T, typename Asset>
    void Serve(const std::shared_ptr<Asset>& asset, const std::string& name) {
        const std::shared_ptr<T> typed = asset;
        _assets[{std::type_index(typeid(T)), name}] = typed;
    }

    ContentReport& _report;
    // Kind and file of every name.
    std::map<std::string, std::pair<std::string, std::string>> _kinds;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
};

} // namespace ov::main
