#pragma once

namespace ov::data {

// Marker of a state of a state chain.
class IState {
public:
    virtual ~IState() = default;
};

} // namespace ov::data
