/*
 * Gives read-only access to a whole-number score through a common base.
 */
#pragma once

namespace ov::data {

class IHaveScore {
public:
    virtual ~IHaveScore() = default;

    virtual int Score() const = 0;
};

} // namespace ov::data
