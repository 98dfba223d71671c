#pragma once

namespace ov::data {

class ICanBeDirty {
public:
    virtual ~ICanBeDirty() = default;

    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool isDirty) = 0;
    // Sets IsDirty; the owner clears it once it has refreshed.
    virtual void MakeDirty() = 0;
};

} // namespace ov::data
