#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class ImageFillMethod { NONE, HORIZONTAL, VERTICAL };

// A picture (or a solid rectangle without one) tinted by the graphic's colour.
class Image : public Graphic {
public:
    // Keeps the picture's proportions inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;
    // Shows only part of the picture: horizontal fills from the left, vertical from the top.
    ImageFillMethod fillMethod = ImageFillMethod::NONE;
    float fillAmount = 1.0f;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Loads a PNG; on failure keeps the current picture and returns false with *error set.
    bool LoadTexture(const std::string& path, std::string* error = nullptr);
    // Sizes the rectangle to the picture's pixels, as canvas units.
    void SetNativeSize();

    void Populate(std::vector<UiDrawItem>& out) override;
    std::optional<glm::vec2> PreferredSize(float width) override;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace engine
