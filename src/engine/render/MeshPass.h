#pragma once

#include "engine/core/Geometry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Mesh;
class ShaderProgram;
struct Material;

struct LightingParams {
    glm::vec3 towardLight{0.0f, 1.0f, 0.0f}; // unit, from the surface to the light
    glm::vec3 lightColor{0.0f};              // colour times intensity; zero without a light
    glm::vec3 ambientSky{0.5f};
    glm::vec3 ambientGround{0.3f};
};

// Draws meshes with the colour shaders and keeps their GPU copies: a mesh is uploaded on first draw and again
// when its Version() changes; copies of meshes that are gone are freed by Prune(). Lit materials are shaded
// per pixel unless they ask for light per vertex; unlit ones go with the per-vertex program, whose pixels
// only take the colour. Between Begin and End, state and uniforms that did not change since the previous
// draw are not sent again.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // With flat colours every mesh shows only its material's colour, unlit, whatever its vertex colours:
    // for picking passes that tell meshes apart by colour.
    void Begin(const glm::mat4& viewProjection, const glm::vec3& eye, const LightingParams& lighting,
               bool flatColors = false);
    // Returns the triangles drawn (0 for an empty mesh).
    std::size_t Draw(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model, const Material& material);
    void End();
    // The bounds of the mesh's vertices, kept with its GPU copy (uploading it when needed), so sorting by
    // distance reads no vertex lists per frame.
    const Bounds& LocalBounds(const std::shared_ptr<Mesh>& mesh);
    void Prune();

    std::size_t CachedMeshes() const { return _cache.size(); }
    std::size_t Uploads() const { return _uploads; }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint64_t version = 0;
        unsigned int vao = 0;
        unsigned int vbo = 0;
        unsigned int ibo = 0;
        int indexCount = 0;
        Bounds bounds;
    };

    // A linked program with the locations of its per-draw uniforms and what was last sent to them.
    struct Program {
        Program(const std::string& vertexSource, const std::string& fragmentSource);
        // Uses the program and sends the camera's and the light's uniforms.
        void Begin(const glm::mat4& viewProjection, const glm::vec3& eye, const LightingParams& lighting,
                   bool flatColors);

        std::unique_ptr<ShaderProgram> shader;
        int uModel = -1;
        int uNormalMatrix = -1;
        int uColor = -1;
        int uLit = -1; // -1 in the per-pixel program, which is always lit
        int uDepthPull = -1;
        int uFlat = -1; // -1 in the per-pixel program, which flat passes do not use
        glm::vec4 lastColor{-1.0f};
        float lastLit = -1.0f;
        float lastDepthPull = 0.0f;
    };

    GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);
    void Free(GpuMesh& gpu);

    Program _pixelLit;
    Program _vertexLit;
    std::unordered_map<const Mesh*, GpuMesh> _cache;
    std::size_t _uploads = 0;
    std::uint64_t _contextGeneration = 0;
    // What the last draw left in use and bound; reset by Begin.
    Program* _current = nullptr;
    bool _flatColors = false;
    unsigned int _boundVao = 0;
};

} // namespace engine
