#pragma once

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// What a widget would like to measure, in canvas units: a layout group's size from its children, else its
// graphic's natural size (text metrics, picture pixels), else its current size. `width` is the width it is
// laid out in, which wrapped text needs for its height.
glm::vec2 PreferredSizeOf(RectTransform& rect, float width);

} // namespace engine
