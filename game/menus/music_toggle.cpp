#include "game/menus/music_toggle.hpp"

#include "engine/core/runtime.hpp"

namespace UI {

engine::EventSink<bool> MusicToggle::OnMusicToggled(engine::Runtime& runtime) { return runtime.local<Events>().musicToggled; }

}  // namespace UI
