/*
 * Gives the content tests an editable in-memory copy of the shipped files and helpers to look up
 * JSON elements, reported problems and loaded assets. A test edits the copy, then loads it through
 * Source() or Load(), so the files on disk are never changed.
 */
#pragma once

#include "main/content/ContentLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace ov::main::test {

inline std::filesystem::path ShippedAssets() {
    return std::filesystem::path(ORVANTA_SOURCE_DIR) / "assets";
}

// The shipped content files, editable in memory.
class ContentFiles {
public:
    // Files are keyed by bare file name, which is the name the loader asks its source for.
    // Subdirectories are not searched.
    ContentFiles() {
        for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "content")) {
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            _files[entry.path().filename().string()] = text.str();
        }
    }

    // Throws when the file is not in the map. The text is stored only after `edit` returns, so an
    // edit that throws leaves the old text in place.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json document = nlohmann::json::parse(_files.at(file));
        edit(document);
        _files[file] = document.dump(2);
    }
    void Replace(const std::string& file, std::string text) { _files[file] = std::move(text); }
    void Remove(const std::string& file) { _files.erase(file); }

    ContentLoader::FileSource Source() const {
        // The lambda owns a copy of the map. It therefore outlives a temporary ContentFiles, and
        // later edits do not reach a source already handed out. An absent file is answered with no
        // value.
        return [files = _files](const std::string& name) -> std::optional<std::string> {
            const auto found = files.find(name);
            return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    }

    GameContent Load(ContentReport& report) const { return ContentLoader(Source()).Load(report); }

private:
    std::map<std::string, std::string> _files;
};

// The element of a list whose "name" is `name`.
inline nlohmann::json& Named(nlohmann::json& list, const std::string& name) {
    for (nlohmann::json& element : list) {
        if (element["name"] == name) {
            return element;
        }
    }
    // Callers change the returned element in place, so a miss must throw; there is no element to
    // refer to.
    throw std::out_of_range("no content asset named " + name);
}

// True when a problem of that file and field has a message containing `fragment`.
inline bool HasProblem(const ContentReport& report, const std::string& file, const std::string& field,
                       const std::string& fragment) {
    for (const ContentProblem& problem : report.Problems()) {
        if (problem.file == file && problem.field == field &&
            problem.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Returns the first asset of that name, or null when there is none.
template <typename T>
std::shared_ptr<T> FindAsset(const std::vector<std::shared_ptr<T>>& assets, const std::string& name) {
    for (const auto& asset : assets) {
        if (asset->Name() == name) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace ov::main::test
