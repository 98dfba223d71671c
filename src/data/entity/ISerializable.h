#pragma once

namespace ov::data {

// Marker of a record written to the save file.
class ISerializable {
public:
    virtual ~ISerializable() = default;
};

} // namespace ov::data
