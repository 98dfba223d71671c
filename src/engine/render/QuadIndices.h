#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The two triangles of a four-vertex quad, as offsets from the quad's first vertex.
using QuadCorners = std::array<std::uint32_t, 6>;

// Fills the bound element array buffer with `corners` repeated for twice the quads needed, so a batch that
// grows a little each frame does not upload every frame. Returns the quads the buffer then holds; a buffer
// that already holds enough is left alone.
std::size_t EnsureQuadIndices(std::size_t heldQuads, std::size_t neededQuads, const QuadCorners& corners);

} // namespace engine
