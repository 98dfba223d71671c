#pragma once

#include "businesslogic/i18n/II18nService.h"
#include "data/entity/II18nReader.h"
#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>

namespace ov::main {

// Base of every view that shows texts: it receives the text service and refills its texts when it does.
class I18nReaderView : public engine::Component,
                       public virtual data::II18nReader<std::shared_ptr<businesslogic::II18nService>> {
public:
    // Subclasses fill their texts here after calling the base.
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override {
        _i18nService = std::move(dataSource);
    }
    std::shared_ptr<businesslogic::II18nService> GetDataSource() const override { return _i18nService; }

    // Null when no service has been given; a service that is not a T throws std::bad_cast.
    template <typename T> std::shared_ptr<T> GetDataSource() const {
        if (_i18nService == nullptr) {
            return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(_i18nService);
        if (typed == nullptr) {
            throw std::bad_cast();
        }
        return typed;
    }

protected:
    std::shared_ptr<businesslogic::II18nService> _i18nService;
};

} // namespace ov::main
