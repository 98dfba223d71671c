#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Texture;
} // namespace engine

namespace ov::main {

// Pictures by their content key ("icons/ui/menu.png"), looked up under each root in turn: the shipped
// assets first, then the pictures our tool draws at build time. Each picture is read once and shared.
class PictureLibrary {
public:
    explicit PictureLibrary(std::vector<std::filesystem::path> roots);
    // The engine's asset root, then the generated assets of this build.
    static std::shared_ptr<PictureLibrary> ForEngine(engine::Engine& engine);
    static std::filesystem::path GeneratedRoot();

    // Null, with one warning in the engine log, when no root has the picture or the key leaves the roots.
    std::shared_ptr<engine::Texture> Load(const std::string& key);
    // The file of the first root that has the picture; empty when none has it or the key leaves the roots.
    std::filesystem::path Find(const std::string& key) const;

private:
    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::shared_ptr<engine::Texture>> _cache;
};

} // namespace ov::main
