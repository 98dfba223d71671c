#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine {
class Text;
}

namespace ov::main {

// Opens the link of its text under a tap, through the platform's URL opener. Only http and https links
// with a host are opened; a tap beside every link does nothing.
class HyperlinkOpener : public engine::Component, public engine::IPointerClickHandler {
public:
    // An http or https link that names a host.
    static bool IsOpenable(const std::string& url);

    // Takes the text of its own object.
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Text* TextWidget() const { return _textWidget; }

private:
    engine::Text* _textWidget = nullptr;
};

} // namespace ov::main
