#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace ov::main {

class BushView;

// Builds a bush from its template outside a level: instantiates it at the origin and lets its generator
// assemble it with a factory of its own, as the author's generate command does.
class BushAssembly {
public:
    using ReadyCallback = std::function<void(BushView& bush)>;

    // Calls onReady once the bush is assembled and measured; never when the template is missing or does not
    // carry a bush view with a generator (onFailure gets the reason then).
    static void Start(engine::Engine& engine, const std::string& templateKey, ReadyCallback onReady,
                      std::function<void(const std::string& reason)> onFailure);
    // Assembles the bush anew: other parts, turns and sizes, measured again.
    static void Regenerate(BushView& bush, ReadyCallback onReady);
};

} // namespace ov::main
