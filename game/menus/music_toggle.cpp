#include "game/menus/music_toggle.hpp"

namespace UI {

engine::Event<bool> MusicToggle::OnMusicToggled;

}  // namespace UI
