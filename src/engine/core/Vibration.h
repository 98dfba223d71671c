#pragma once

namespace engine {

// A short buzz of the phone where the browser can (navigator.vibrate); nothing elsewhere.
void Vibrate(int milliseconds);

} // namespace engine
