#pragma once

namespace ov::data {

// Accessor convention of the game's contracts: a read-only property is a const member named like the
// property (EntityID()); a writable one adds SetName(value) (SetOnClick). Where that name would hide a type
// of the same name the getter takes a Get prefix (GetLoadingState, GetMetaContext). An event is a member
// named like the event that returns the subscriber's side (IEvent<Args...>&); the owner raises it.
// Shared objects travel as std::shared_ptr; "none" is nullptr, or std::optional for values.

// Anything with a numeric identity: content items, the profile, the garden, the storage.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual int EntityID() const = 0;
};

} // namespace ov::data
