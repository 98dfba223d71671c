#pragma once

#include "adapter/window/ILoadingAdView.h"
#include "main/windows/WarningView.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace ov::main {

// Covers the wait between an ad request and the ad: a turning spinner, or after a failure the error text
// and a button that closes the window.
class LoadingAdView : public WarningView, public virtual adapter::ILoadingAdView {
public:
    static constexpr const char* MESSAGETXT = "loadingAd";
    static constexpr const char* ERRORTXT = "warning.loadingAd.error";
    // The error state's own title, so the window no longer reads "a moment" once nothing will come.
    static constexpr const char* ERROR_TITLE = "warning.loadingAd.error.title";
    static constexpr glm::vec3 ROTATION_VECTOR{0.0f, 0.0f, 1.0f};

    // Throws std::invalid_argument without a spinner.
    LoadingAdView(Parts parts, engine::Transform* spinner);

    // Title, message and button come from the window's own key.
    std::optional<std::string> DefaultTitle() const override { return std::nullopt; }
    void SetDataSource(std::shared_ptr<businesslogic::II18nService> dataSource) override;
    // The button closes the window.
    void Start() override;
    // Spinner on, button off, then the window's opening.
    void Show() override;
    // Spinner off, button on, and the error text in place of the message until the text source is given
    // again.
    void ShowError() override;
    // Degrees per fixed step while the spinner shows.
    void FixedUpdate() override;
    // At once, without the closing animation or its event.
    void Hide() override;

    bool SpinnerVisible() const;

private:
    engine::Transform* _iconTransform;
    float _rotationSpeed = 2.0f;
};

} // namespace ov::main
