#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace ov::main {

class BushView;
class TouchEventsObserver;

// The developer's bush loader. A loader that is not creating becomes the one Instance (the first of them) and
// survives scene loads, carrying the bush template to show; a creating loader, in the bush viewer scene,
// builds that bush at the origin, assembles it, frames it with the CameraController on its own object and
// lets a drag turn it.
class TestBushLoader : public engine::Component {
public:
    static constexpr int BUSH_VIEWER_SCENE = 3;
    static constexpr int SHADER_TEST_SCENE = 4;

    bool isCreating = false;
    // The bush template key to show.
    std::string bush;

    static TestBushLoader* Instance();

    void Start() override;
    void OnDestroy() override;

    void LoadMainMenu();
    // Keeps bush on the Instance and opens the bush viewer.
    void LoadTestBush(const std::string& bushTemplate);
    void LoadShaderTest();

    // The assembled bush of a creating loader; null until it is ready.
    BushView* CreatedBush() const;
    // Assembles the shown bush anew and frames it again.
    void Regenerate();

private:
    void OnBushReady(BushView& view);

    std::weak_ptr<engine::Component> _created;
    std::shared_ptr<TouchEventsObserver> _touches;
};

} // namespace ov::main
