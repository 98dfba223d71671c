#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

#include <optional>

namespace engine {

class GameObject;

// Clips everything below its object to its rectangle on screen: drawn pixels (a scissor in the 2D pass) and
// the pointer alike, so an entry scrolled out of a list's viewport can neither be seen nor tapped.
class RectMask2D : public Component {
public:
    // The intersection of the rectangles of the enabled masks on the object and above it; none when nothing
    // clips it. An empty intersection is a rectangle of zero size.
    static std::optional<ScreenRect> ClipFor(const GameObject& object);
};

// The overlap of two screen rectangles (zero size when they do not overlap).
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

} // namespace engine
