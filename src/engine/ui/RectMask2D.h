#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

namespace engine {

// Clips everything on and below its object to its rectangle on screen: drawn pixels (a scissor in the 2D
// pass) and the pointer alike, so an entry scrolled out of a list's viewport can neither be seen nor tapped.
// Nested masks clip to the overlap of their rectangles. The UI system applies it while it walks the canvas.
class RectMask2D : public Component {};

// The overlap of two screen rectangles (zero size when they do not overlap).
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

} // namespace engine
