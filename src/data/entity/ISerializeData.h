#pragma once

namespace ov::data {

// Marker of data that is turned into save-file records.
class ISerializeData {
public:
    virtual ~ISerializeData() = default;
};

} // namespace ov::data
