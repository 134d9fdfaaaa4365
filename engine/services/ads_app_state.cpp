/*
 * Maps an AppState to its name; a number cast to the enumeration that matches no case reaches the
 * throw.
 */
#include "engine/services/ads_app_state.hpp"

#include <stdexcept>
#include <string>

namespace engine {

std::string_view appStateName(AppState state) {
    switch (state) {
        case AppState::Background: return "Background";
        case AppState::Foreground: return "Foreground";
    }
    throw std::out_of_range("state: not an AppState (" + std::to_string(int(state)) + ")");
}

}  // namespace engine
