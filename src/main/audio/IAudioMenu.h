#pragma once

#include "common/event/Delegate.h"

namespace ov::main {

// The menu's sound and music buttons as the audio controller wires them: onClick runs on every press and
// the button shows the on or off icon for state.
class IAudioMenu {
public:
    virtual ~IAudioMenu() = default;

    virtual void InitSoundButton(common::Action<> onClick, bool state) = 0;
    virtual void InitMusicButton(common::Action<> onClick, bool state) = 0;
};

} // namespace ov::main
