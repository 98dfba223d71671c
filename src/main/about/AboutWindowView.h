#pragma once

#include "main/menu/IAboutWindow.h"
#include "main/ui/WindowTexts.h"
#include "main/windows/FullScreenView.h"

#include <string>

namespace engine {
class Text;
}

namespace ov::main {

// The about window: the game's version ("1.4 v") and two texts whose template holds their keys; links in
// them open when tapped.
class AboutWindowView : public FullScreenView, public IAboutWindow {
public:
    struct Parts {
        engine::Text* version = nullptr;
        engine::Text* aboutInfo = nullptr;
        engine::Text* credentials = nullptr;
    };

    // Throws std::invalid_argument without any of the three texts.
    explicit AboutWindowView(Parts parts);

    // The window's title.
    WindowTexts texts;

    void Awake() override;
    // Every opening gives the text source again, so the keys are kept from the template rather than read
    // back from texts that already hold their translation.
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override;
    void Show() override { FullScreenView::Show(); }
    common::IEvent<>& OnHide() override { return FullScreenView::OnHide(); }

    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
    std::string _aboutInfoKey;
    std::string _credentialsKey;
};

} // namespace ov::main
