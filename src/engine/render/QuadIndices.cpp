/*
 * Grows a repeating pattern of quad indices by doubling; callers keep the returned count and pass
 * it back next time.
 */
#include "engine/render/QuadIndices.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

std::size_t EnsureQuadIndices(std::size_t heldQuads, std::size_t neededQuads, const QuadCorners& corners) {
    if (heldQuads >= neededQuads) {
        return heldQuads;
    }
    const std::size_t capacity = neededQuads * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * corners.size());
    for (std::uint32_t q = 0; q < capacity; ++q) {
        for (std::uint32_t corner : corners) {
            // Quad 3 with corner 2 gives index 14, as each quad owns four vertices in a row.
            indices.push_back(q * 4 + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    return capacity;
}

} // namespace engine
