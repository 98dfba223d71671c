#pragma once

#include "main/level/viewer/LookStudio.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace ov::main::test {

// Which pixels of a picture are not the background: a silhouette, ignoring colour.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> covered;

    static Mask Of(const Picture& picture, const glm::vec4& background) {
        Mask mask{picture.width, picture.height, {}};
        mask.covered.resize(static_cast<std::size_t>(picture.width) * picture.height);
        for (std::size_t i = 0; i < mask.covered.size(); ++i) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int expected = static_cast<int>(background[channel] * 255.0f + 0.5f);
                difference += std::abs(static_cast<int>(picture.rgba[i * 4 + channel]) - expected);
            }
            mask.covered[i] = difference > 24;
        }
        return mask;
    }

    std::size_t Area() const {
        std::size_t area = 0;
        for (bool pixel : covered) {
            area += pixel ? 1 : 0;
        }
        return area;
    }

    // Shared pixels over the pixels either covers: 1 for the same silhouette, 0 for none in common.
    float Overlap(const Mask& other) const {
        std::size_t both = 0;
        std::size_t either = 0;
        for (std::size_t i = 0; i < covered.size() && i < other.covered.size(); ++i) {
            both += covered[i] && other.covered[i] ? 1 : 0;
            either += covered[i] || other.covered[i] ? 1 : 0;
        }
        return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
    }
};

// What a picture's subject looks like, whatever the details of its parts: the covered box's width over
// its height, the share of the box it fills, and its mean colour.
struct Signature {
    float aspect = 0.0f;
    float fill = 0.0f;
    glm::vec3 color{0.0f};

    static Signature Of(const Picture& picture, const glm::vec4& background) {
        const Mask mask = Mask::Of(picture, background);
        int minX = mask.width, minY = mask.height, maxX = -1, maxY = -1;
        glm::dvec3 sum{0.0};
        std::size_t area = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * mask.width + x;
                if (!mask.covered[i]) {
                    continue;
                }
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                sum += glm::dvec3(picture.rgba[i * 4], picture.rgba[i * 4 + 1], picture.rgba[i * 4 + 2]);
                ++area;
            }
        }
        Signature signature;
        if (area == 0) {
            return signature;
        }
        const float width = static_cast<float>(maxX - minX + 1);
        const float height = static_cast<float>(maxY - minY + 1);
        signature.aspect = width / height;
        signature.fill = static_cast<float>(area) / (width * height);
        signature.color = glm::vec3(sum / static_cast<double>(area)) / 255.0f;
        return signature;
    }

    // One number for how far apart two looks are: outline and colour weigh alike.
    float Distance(const Signature& other) const {
        return std::abs(std::log(aspect / other.aspect)) + std::abs(fill - other.fill) +
               glm::length(color - other.color);
    }
};

// The share of pixels whose colour differs visibly between two pictures of one size.
inline float ChangedShare(const Picture& a, const Picture& b) {
    std::size_t changed = 0;
    const std::size_t pixels = a.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel) {
            difference += std::abs(static_cast<int>(a.rgba[i * 4 + channel]) -
                                   static_cast<int>(b.rgba[i * 4 + channel]));
        }
        changed += difference > 30 ? 1 : 0;
    }
    return pixels == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(pixels);
}

// Where a person can look at the pictures: $ORVANTA_SCREENSHOT_DIR, or nowhere.
inline std::string PictureFolder() {
    const char* folder = std::getenv("ORVANTA_SCREENSHOT_DIR");
    return folder != nullptr ? folder : "";
}

} // namespace ov::main::test
