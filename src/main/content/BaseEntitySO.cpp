/*
 * Supplies identities for configuration assets: a text one, and a number worked out from it and
 * kept.
 */
#include "main/content/BaseEntitySO.h"

#include "util/hash/HashUtil.h"

#include <utility>

namespace ov::main {

BaseEntitySO::BaseEntitySO(std::string assetName) : _name(std::move(assetName)) {}

int BaseEntitySO::EntityID() const {
    // Zero stands for not yet worked out; a later change of the text has no effect until _id is
    // zero again.
    if (_id != 0) {
        return _id;
    }
    const std::string stringID = GetStringID();
    int parsed = 0;
    if (util::HashUtil::TryParse(stringID, parsed)) {
        _id = parsed;
        return _id;
    }
    _id = util::HashUtil::GetStringHash(stringID);
    return _id;
}

std::string BaseEntitySO::GetStringID() const {
    return _stringID.empty() ? _name : _stringID;
}

} // namespace ov::main
