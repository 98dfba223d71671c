#pragma once

#include "main/windows/ModalWindowView.h"

#include <string>

namespace engine {
class Text;
}

namespace ov::main {

// The gallery's modal card: an ingredient's title and description with an OK button that closes it.
class GalleryCardView : public ModalWindowView {
public:
    struct Texts {
        engine::Text* title = nullptr;
        engine::Text* message = nullptr;
        engine::Text* buttonLabel = nullptr;
        std::string titleKey;
        std::string messageKey;
        std::string buttonKey;
    };

    GalleryCardView(Parts parts, Texts texts);

    // Fills the texts and makes the button close the card.
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override;

private:
    Texts _texts;
};

} // namespace ov::main
