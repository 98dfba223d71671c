#pragma once

#include "data/entity/IHaveLoadingState.h"
#include "data/factory/IFactory.h"
#include "data/structure/I18nData.h"

#include <functional>
#include <string>

namespace ov::businesslogic {

// Loads one locale's text table; scene loading waits while it is LOADING.
class II18nFactory : public data::IFactory<data::I18nData>, public virtual data::IHaveLoadingState {
public:
    using AfterCreation = std::function<void(const data::I18nData&)>;

    // afterCreation runs once the table has loaded and parsed; a table that cannot be loaded never calls it.
    virtual void CreateAsync(const std::string& locale, AfterCreation afterCreation) = 0;
};

} // namespace ov::businesslogic
