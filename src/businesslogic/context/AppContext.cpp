/*
 * Relays each change of the meta context as a change of the whole application context, while the
 * cached items and the picked bush are replaced or extended silently.
 */
#include "businesslogic/context/AppContext.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

AppContext::AppContext(std::shared_ptr<IMetaContext> metaContext) : _metaContext(std::move(metaContext)) {
    if (_metaContext == nullptr) {
        throw std::invalid_argument("The application context needs a meta context.");
    }
    // The null check above must come first, since this line dereferences the pointer.
    _metaContext->OnChanged().Add(common::Action<>::Bind(this, &AppContext::OnMetaContextChanged));
}

void AppContext::UpdateCache(CacheItem cacheItem) {
    _cacheItems.push_back(std::move(cacheItem));
}

void AppContext::UpdateSelectedBush(std::shared_ptr<data::IBushMetaData> bushMetaData) {
    _currentBush = std::move(bushMetaData);
}

void AppContext::OnMetaContextChanged() {
    _onChanged.Invoke();
}

} // namespace ov::businesslogic
