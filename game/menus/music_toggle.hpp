#pragma once
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace UI {

// The game's sound switch. For now it only declares its class-wide event, so that the audio
// manager can follow it before the switch itself arrives.
class MusicToggle : public engine::Component {
public:
    // Raised with the sound state: true means sound on.
    static engine::EventSink<bool> OnMusicToggled(engine::Runtime& runtime);

private:
    friend struct engine::EventProbe<MusicToggle>;
    struct Events {
        engine::Event<bool> musicToggled;
    };
};

}  // namespace UI
