#pragma once

#include "data/entity/IEntity.h"

#include <string>

namespace ov::main {

// Base of every identified configuration asset. The text identity names the asset; the numeric identity
// is that text read as a number, or else a stable hash of it. Both are cached on first use.
class BaseEntitySO : public virtual data::IEntity {
public:
    explicit BaseEntitySO(std::string assetName);

    int EntityID() const override;
    // The cached text identity, else the asset's name.
    virtual std::string GetStringID() const;

    // The name the content files know the asset by; references between assets use it.
    const std::string& Name() const { return _name; }

protected:
    mutable std::string _stringID;
    mutable int _id = 0;

private:
    std::string _name;
};

} // namespace ov::main
