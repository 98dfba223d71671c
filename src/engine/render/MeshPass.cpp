/*
 * Feeds meshes to OpenGL ES 3 through two shader programs, one lit per pixel and one at the
 * vertices, and keeps GPU copies of the meshes it has met. Begin sends the camera and light to
 * both programs; Draw fetches the copy through Upload, picks a program, and sends the matrices
 * plus whichever other uniforms changed. The last values sent, the program in use and the bound
 * VAO are remembered in members, so other GL calls between Begin and End could make them stale.
 * Prune frees copies of dead meshes, and the context generation decides whether GL names may still
 * be deleted.
 */
#include "engine/render/MeshPass.h"

#include "engine/core/Mesh.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <vector>

namespace engine {

namespace {

// GLSL ES wants the version directive ahead of everything else, so both source builders put this
// string first.
const char* MESH_GLSL_VERSION = "#version 300 es\n";

// Lambert with a little wrap so the shadow side is not flat black, over a sky/ground hemisphere ambient.
// Both programs light with it: one at every pixel, the other at the vertices.
const char* MESH_LIGHT = R"(
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
vec3 Light(vec3 color, vec3 n) {
    const float wrap = 0.2;
    float diffuse = max((dot(n, uTowardLight) + wrap) / (1.0 + wrap), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    return color * (ambient + uLightColor * diffuse);
}
)";

// The attribute locations 0, 1 and 2 are the ones Upload points into Vertex; change both together.
// The normal is passed on unnormalised because interpolation would shorten it again, so the pixel
// stage normalises it.
const char* PIXEL_LIT_VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * PulledPosition(uModel * vec4(aPosition, 1.0));
}
)";

// Has no uLit or uFlat, so those locations are -1 in this program and Draw and Begin skip them.
const char* PIXEL_LIT_FRAGMENT_SHADER = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    fragColor = vec4(Light(base.rgb, normalize(vNormal)), base.a);
}
)";

// Unlit colours pass as they are. The pixels only take the interpolated colour, which a software rasteriser
// shades in less than half the time of the lit pixel.
const char* VERTEX_LIT_VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform float uLit;
uniform float uFlat;
out vec4 vColor;
void main() {
    vec4 base = uColor * mix(aColor, vec4(1.0), uFlat);
    vColor = uLit < 0.5 ? base : vec4(Light(base.rgb, normalize(uNormalMatrix * aNormal)), base.a);
    gl_Position = uViewProjection * PulledPosition(uModel * vec4(aPosition, 1.0));
}
)";

const char* VERTEX_LIT_FRAGMENT_SHADER = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Moving a point along its own ray from the eye keeps it where it is on screen and changes only its depth.
const char* MESH_DEPTH_PULL = R"(
uniform vec3 uEye;
uniform float uDepthPull;
vec4 PulledPosition(vec4 world) {
    vec3 towardEye = uEye - world.xyz;
    float distance = length(towardEye);
    float pull = min(uDepthPull, distance * 0.9);
    return vec4(world.xyz + (distance > 0.0 ? towardEye / distance * pull : vec3(0.0)), 1.0);
}
)";

// The light goes into the one stage of a program that lights (a uniform declared in both stages would need
// the same precision in both); the vertex stage keeps its default precision, the pixel stage works in
// mediump.
std::string VertexSource(const char* body, bool lit) {
    // PulledPosition and Light have to be declared before the body that calls them, so the body
    // goes last.
    return std::string(MESH_GLSL_VERSION) + MESH_DEPTH_PULL + (lit ? MESH_LIGHT : "") + body;
}

std::string FragmentSource(const char* body, bool lit) {
    return std::string(MESH_GLSL_VERSION) + "precision mediump float;\n" + (lit ? MESH_LIGHT : "") + body;
}

// One interleaved vertex, copied to the buffer byte for byte. With tightly packed glm vectors the
// normal starts at byte 12, the colour at 24, and the stride is 40; Upload takes these from
// offsetof and sizeof, so reordering fields is harmless but changing a type needs its
// glVertexAttribPointer changed too.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

} // namespace

// The shader member is declared before the locations and so is built first, which the lookups here
// depend on.
MeshPass::Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : shader(std::make_unique<ShaderProgram>(vertexSource, fragmentSource)),
      uModel(shader->Uniform("uModel")), uNormalMatrix(shader->Uniform("uNormalMatrix")),
      uColor(shader->Uniform("uColor")), uLit(shader->Uniform("uLit")),
      uDepthPull(shader->Uniform("uDepthPull")), uFlat(shader->Uniform("uFlat")) {}

// Uniform values belong to a program, so each of the two needs its own call. The program is left
// in use.
void MeshPass::Program::Begin(const glm::mat4& viewProjection, const glm::vec3& eye,
                              const LightingParams& lighting, bool flatColors) {
    shader->Use();
    glUniformMatrix4fv(shader->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(shader->Uniform("uEye"), 1, glm::value_ptr(eye));
    // Sent as zero here and recorded as zero below, so a draw without depth pull sends nothing.
    glUniform1f(uDepthPull, 0.0f);
    if (uFlat >= 0) {
        glUniform1f(uFlat, flatColors ? 1.0f : 0.0f);
    }
    glUniform3fv(shader->Uniform("uTowardLight"), 1, glm::value_ptr(lighting.towardLight));
    glUniform3fv(shader->Uniform("uLightColor"), 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(shader->Uniform("uAmbientSky"), 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(shader->Uniform("uAmbientGround"), 1, glm::value_ptr(lighting.ambientGround));
    // Colour and lit flag are not sent here; these markers differ from ordinary values, so the
    // first draw after Begin sends both.
    lastColor = glm::vec4(-1.0f);
    lastLit = -1.0f;
    lastDepthPull = 0.0f;
}

// Light goes into the fragment stage of the first program and the vertex stage of the second,
// matching the stage whose body calls it. A GL context must be current, since the shaders are
// built here.
MeshPass::MeshPass()
    : _pixelLit(VertexSource(PIXEL_LIT_VERTEX_SHADER, false),
                FragmentSource(PIXEL_LIT_FRAGMENT_SHADER, true)),
      _vertexLit(VertexSource(VERTEX_LIT_VERTEX_SHADER, true),
                 FragmentSource(VERTEX_LIT_FRAGMENT_SHADER, false)) {
    _contextGeneration = GlContext::CurrentGeneration();
}

MeshPass::~MeshPass() {
    for (auto& entry : _cache) {
        Free(entry.second);
    }
}

// Must run before the first Draw of a pass, as it resets what Draw compares against. The per-pixel
// program is begun last and is therefore the one in use, which is what _current records.
void MeshPass::Begin(const glm::mat4& viewProjection, const glm::vec3& eye, const LightingParams& lighting,
                     bool flatColors) {
    _flatColors = flatColors;
    _vertexLit.Begin(viewProjection, eye, lighting, flatColors);
    _pixelLit.Begin(viewProjection, eye, lighting, flatColors);
    _current = &_pixelLit;
    _boundVao = 0;
}

// With no VAO bound, a later element buffer binding cannot alter the one stored in a mesh's VAO.
void MeshPass::End() {
    glBindVertexArray(0);
    _boundVao = 0;
}

// The mesh must not be null, since Upload reads through it. The reference points into the cache
// and lasts until Prune erases the entry.
const Bounds& MeshPass::LocalBounds(const std::shared_ptr<Mesh>& mesh) {
    return Upload(mesh).bounds;
}

std::size_t MeshPass::Draw(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                           const Material& material) {
    if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) {
        return 0;
    }
    GpuMesh& gpu = Upload(mesh);
    if (gpu.indexCount == 0) {
        return 0;
    }
    // The per-pixel program has neither a lit switch nor a flat switch, so unlit materials and
    // flat passes have to take the other one.
    Program& program = material.lit && !material.litPerVertex && !_flatColors ? _pixelLit : _vertexLit;
    // glUniform calls act on the program in use, so the switch comes before any of them.
    if (&program != _current) {
        program.shader->Use();
        _current = &program;
    }
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
    // model stretched by 2 along x scales a normal's x by 0.5. The shader normalises the length
    // afterwards.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(program.uModel, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (material.color != program.lastColor) {
        glUniform4fv(program.uColor, 1, glm::value_ptr(material.color));
        program.lastColor = material.color;
    }
    const float lit = material.lit ? 1.0f : 0.0f;
    if (program.uLit >= 0 && lit != program.lastLit) {
        glUniform1f(program.uLit, lit);
        program.lastLit = lit;
    }
    if (material.depthPull != program.lastDepthPull) {
        glUniform1f(program.uDepthPull, material.depthPull);
        program.lastDepthPull = material.depthPull;
    }
    if (gpu.vao != _boundVao) {
        glBindVertexArray(gpu.vao);
        _boundVao = gpu.vao;
    }
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    return static_cast<std::size_t>(gpu.indexCount / 3);
}

// Returns the up-to-date GPU copy, making or refilling it when needed. Map references survive
// rehashing, so the result stays valid while other meshes are added.
MeshPass::GpuMesh& MeshPass::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = _cache[mesh.get()];
    // The key is a bare address, which a new mesh can inherit from a destroyed one, perhaps with
    // an equal version. The weak pointer tells the two apart without keeping the mesh alive.
    bool sameMesh = !gpu.source.expired() && gpu.source.lock() == mesh;
    if (gpu.vao && sameMesh && gpu.version == mesh->Version()) {
        return gpu;
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        // The VAO remembers this binding, unlike the array buffer's, which is why the refill
        // branch below rebinds only the vertex buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
    } else {
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }

    const std::size_t count = mesh->vertices.size();
    // A list whose length differs from the vertex list is ignored whole: normals then point up and
    // colours are white, which leaves the material's colour unchanged when multiplied.
    const bool hasNormals = mesh->normals.size() == count;
    const bool hasColors = mesh->colors.size() == count;
    std::vector<Vertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = mesh->vertices[i];
        vertices[i].normal = hasNormals ? mesh->normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices[i].color = hasColors ? mesh->colors[i] : glm::vec4(1.0f);
    }
    // An index past the vertex list would read outside the buffer on some drivers; such triangles are
    // dropped.
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh->triangles.size());
    // Leftover indices that make no full triangle are skipped: with 7 entries the loop runs at 0
    // and 3 and stops at 6, since 8 is not below 7.
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        std::uint32_t a = mesh->triangles[i];
        std::uint32_t b = mesh->triangles[i + 1];
        std::uint32_t c = mesh->triangles[i + 2];
        if (a < count && b < count && c < count) {
            indices.insert(indices.end(), {a, b, c});
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // The binding changed behind Draw's back, so the record is reset with it; otherwise Draw could
    // skip binding a VAO it believes is bound.
    glBindVertexArray(0);
    _boundVao = 0;
    gpu.source = mesh;
    gpu.bounds = mesh->LocalBounds();
    gpu.version = mesh->Version();
    gpu.indexCount = static_cast<int>(indices.size());
    ++_uploads;
    return gpu;
}

// GL names from an earlier context mean nothing in the present one, where the same numbers may
// belong to other objects, so they are deleted only while the generation is unchanged. Zeroing
// them makes a second call harmless.
void MeshPass::Free(GpuMesh& gpu) {
    if (gpu.vao && _contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ibo);
    }
    gpu.vao = gpu.vbo = gpu.ibo = 0;
}

void MeshPass::Prune() {
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            // erase returns the next entry, so the iterator advances only in the other branch.
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
