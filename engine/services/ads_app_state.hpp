#pragma once
// Whether the application is in front of the player. The platform reports each change (window
// minimised or focus lost is Background, restored is Foreground; a phone's lifecycle maps the same).

#include <string_view>

namespace engine {

enum class AppState { Background = 0, Foreground = 1 };

// "Background" or "Foreground"; any other value is std::out_of_range naming "state".
std::string_view appStateName(AppState state);

}  // namespace engine
