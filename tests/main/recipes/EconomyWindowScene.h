/*
 * Base fixture for window tests that need the garden scene's surroundings without the game. It
 * adds a canvas, a view factory with its text source set, and a picture library to the engine of
 * WindowScene.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "main/menu/PictureLibrary.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/WindowTestScene.h"

#include <memory>
#include <string>

namespace ov::main::test {

// The garden scene's windows on a headless engine: a canvas, the pictures our build draws and the meta view
// factory with the economy's text table.
class EconomyWindowScene : public WindowScene {
protected:
    // The text table has a default initialiser, so it is ready when this body passes it to the
    // factory.
    EconomyWindowScene() {
        canvas = &engine->CreateObject("Windows");
        canvas->AddComponent<engine::Canvas>();
        factory = &engine->CreateObject("MetaController").AddComponent<I18NReaderViewFactory>();
        factory->SetDataSource(economyTexts);
    }

    // Both raw pointers refer to things the engine created, so they are valid only while it lives.
    engine::GameObject* canvas = nullptr;
    I18NReaderViewFactory* factory = nullptr;
    std::shared_ptr<PictureLibrary> pictures =
        std::make_shared<PictureLibrary>(std::vector<std::filesystem::path>{PictureLibrary::GeneratedRoot()});
    // The ingredient format puts the second argument first: 2 and 5 give "5/2".
    std::shared_ptr<TableTexts> economyTexts = std::make_shared<TableTexts>(
        std::map<std::string, std::string>{{"recipe.cook.button", "Cook for {0}$"},
                                           {"quantity.format.ingredient", "{1}/{0}"},
                                           {"quantity.format.cup", "{0} cups"},
                                           {"quantity.title", "Quantity: "},
                                           {"shop.buy.button", "Buy for {0}$"},
                                           {"general.ok.button", "OK"},
                                           {"Lemon", "Lemon"}});
};

} // namespace ov::main::test
