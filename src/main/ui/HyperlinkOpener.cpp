/*
 * Turns a tap on a text into a call to the platform's URL opener. Awake has to run first, since it
 * finds the text on the same object and makes it catch taps. A click then asks that text for the
 * link under the pointer, and the address must pass IsOpenable before it is handed on.
 */
#include "main/ui/HyperlinkOpener.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace ov::main {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool HyperlinkOpener::IsOpenable(const std::string& url) {
    const std::string lower = Lower(url);
    std::size_t hostStart = 0;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (lower.compare(0, prefix.size(), prefix) == 0) {
            hostStart = prefix.size();
        }
    }
    // Zero can only mean that neither scheme matched, as a match sets 7 or 8.
    if (hostStart == 0) {
        return false;
    }
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A host of its own: no user part to disguise it, no blanks or control characters.
    return !host.empty() && host.find('@') == std::string::npos &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
}

void HyperlinkOpener::Awake() {
    _textWidget = gameObject().GetComponent<engine::Text>();
    // The text catches the taps that look for its links.
    if (_textWidget != nullptr) {
        _textWidget->raycastTarget = true;
    }
}

void HyperlinkOpener::OnPointerClick(engine::PointerEventData& eventData) {
    // Also covers an object that has no text at all.
    if (_textWidget == nullptr) {
        return;
    }
    const std::optional<std::string> link = _textWidget->FindLinkAt(eventData.position);
    if (!link.has_value()) {
        return;
    }
    if (!IsOpenable(*link)) {
        engine::EngineLog::Warning(
            "Refused to open the link '{}': only http and https links with a host open", *link);
        return;
    }
    engine::EngineLog::Info("Opening the link {}", *link);
    gameObject().engine().application().OpenUrl(*link);
}

} // namespace ov::main
