/*
 * Exposes a grid's two integer dimensions and its cell size, read-only.
 */
#pragma once

namespace ov::data {

class IGridSettings {
public:
    virtual ~IGridSettings() = default;

    virtual int GridSizeX() const = 0;
    virtual int GridSizeY() const = 0;
    virtual float CellSize() const = 0;
};

} // namespace ov::data
