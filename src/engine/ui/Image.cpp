/*
 * Turns a texture into at most one quad. Populate first fits the rectangle to the picture's
 * aspect, then cuts it by the fill amount and last adds the rotation; fitting after the cut would
 * rescale the picture as the fill changes.
 */
#include "engine/ui/Image.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

bool Image::LoadTexture(const std::string& path, std::string* error) {
    auto texture = Texture::FromFile(path, error);
    // On failure the previous texture stays in place.
    if (!texture) {
        return false;
    }
    _texture = std::move(texture);
    return true;
}

void Image::SetNativeSize() {
    if (!_texture) {
        return;
    }
    RectTransform& rect = rectTransform();
    rect.SetSize(0, static_cast<float>(_texture->Width()));
    rect.SetSize(1, static_cast<float>(_texture->Height()));
}

void Image::Populate(std::vector<UiDrawItem>& out) {
    ScreenRect rect = rectTransform().GetScreenRect();
    ScreenRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (preserveAspect && _texture && _texture->Width() > 0 && _texture->Height() > 0 && rect.w > 0.0f &&
        rect.h > 0.0f) {
        const float pictureAspect =
            static_cast<float>(_texture->Width()) / static_cast<float>(_texture->Height());
        // A 200x100 picture has aspect 2; in a 300x100 rectangle (aspect 3) the width becomes 200
        // and x moves by 50 to centre it. A rectangle that is too tall loses height in the same
        // way.
        if (rect.w / rect.h > pictureAspect) {
            const float w = rect.h * pictureAspect;
            rect.x += (rect.w - w) * 0.5f;
            rect.w = w;
        } else {
            const float h = rect.w / pictureAspect;
            rect.y += (rect.h - h) * 0.5f;
            rect.h = h;
        }
    }
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == ImageFillMethod::HORIZONTAL) {
        // Rectangle and uv shrink by the same fraction, so the picture is cut off from the right
        // instead of being squeezed.
        rect.w *= fill;
        uv.w = fill;
    } else if (fillMethod == ImageFillMethod::VERTICAL) {
        rect.h *= fill;
        uv.h = fill;
    }
    if (rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    // A turn about the screen's axis (a spinner) is drawn; the rectangle itself stays upright.
    const glm::quat turn = transform().LocalRotation();
    // Twice atan2(z, w) is the quaternion's turn about z in radians: at 90 degrees z and w are
    // both about 0.707, atan2 gives a quarter of pi, and doubling gives half of pi.
    const float rotation = 2.0f * std::atan2(turn.z, turn.w);
    out.push_back(UiDrawItem{rect, _texture.get(), DrawColor(), uv, std::nullopt, rotation});
}

std::optional<glm::vec2> Image::PreferredSize(float /*width*/) {
    if (!_texture) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()));
}

} // namespace engine
