#pragma once

namespace ov::data {

template <typename T> class IHaveMetaView {
public:
    virtual ~IHaveMetaView() = default;

    // The view template of this object in the meta scene.
    virtual T MetaView() const = 0;
};

} // namespace ov::data
