/*
 * Empty base whose virtual destructor lets implementations be deleted through it.
 */
#pragma once

namespace ov::data {

class IMetaData {
public:
    virtual ~IMetaData() = default;
};

} // namespace ov::data
