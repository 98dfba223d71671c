/*
 * Adds a script command that saves a picture through the render system and reports its pixel size,
 * with both failures thrown as ScriptError.
 */
#include "engine/platform/gl/RenderScriptCommands.h"

#include "engine/core/Engine.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void RegisterRenderScriptCommands(ScriptRunner& runner) {
    // The count of one registered here is what lets the action read args[0] without a check.
    runner.RegisterInstantCommand("screenshot", 1, [](Engine& engine, const ScriptArgs& args) {
        auto* render = engine.GetSystem<RenderSystem>();
        if (!render || !render->HasContext()) {
            throw ScriptError("screenshot needs the window or offscreen backend");
        }
        if (!render->Screenshot(args[0])) {
            throw ScriptError("screenshot " + ScriptToken(args[0]) + " could not be written");
        }
        const ScreenInfo& screen = render->Screen();
        // ScriptResult keeps insertion order, so the fields print as file, width, height.
        ScriptResult result;
        result["file"] = args[0];
        result["width"] = screen.pixelWidth;
        result["height"] = screen.pixelHeight;
        return result;
    });
}

} // namespace engine
