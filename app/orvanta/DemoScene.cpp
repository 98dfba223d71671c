#include "DemoScene.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <glm/gtc/quaternion.hpp>

namespace ov::app {

namespace {

constexpr const char* DEMO_OBJECT = "EngineDemo";

class Spinner : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 90.0f;

    void Update() override {
        _degrees += DEGREES_PER_SECOND * static_cast<float>(gameObject().engine().time().DeltaTime());
        transform().SetLocalRotation(glm::angleAxis(glm::radians(_degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    float Degrees() const { return _degrees; }

private:
    float _degrees = 0.0f;
};

} // namespace

void RegisterDemoScene(engine::Engine& engine, engine::ScriptRunner& runner) {
    engine.scenes().RegisterScene(engine::BuildIndex::BOOTSTRAP, "engine demo", [](engine::Engine& e) {
        engine::EngineLog::Info("The game is not part of this build yet; running the engine demo scene");
        e.CreateObject(DEMO_OBJECT).AddComponent<Spinner>();
    });
    runner.RegisterStateProvider("demo", [](engine::Engine& e) {
        nlohmann::ordered_json state = nlohmann::ordered_json::object();
        if (auto* spinner = e.FindObjectOfType<Spinner>()) {
            state["spinnerDegrees"] = spinner->Degrees();
        }
        return state;
    });
    engine.scenes().LoadSceneAsync(engine::BuildIndex::BOOTSTRAP);
}

} // namespace ov::app
