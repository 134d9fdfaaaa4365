#include "engine/backend/window_fit.hpp"

#include <algorithm>

namespace engine {

WindowBox fitWindow(WindowBox usable, WindowFrame frame, const WindowFitRules& rules, WindowBox remembered) {
    const int roomWidth = std::max(1, usable.width - frame.left - frame.right);
    const int roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    int width = remembered.width;
    int height = remembered.height;
    const bool rememberedFits = width > 0 && height > 0 && width <= roomWidth && height <= roomHeight;
    if (!rememberedFits) {
        // Whole steps of the shape, so the window is exactly 9:16 (or whatever the rules say).
        const int steps = std::max(1, std::min(roomWidth / rules.aspectWidth, roomHeight / rules.aspectHeight));
        width = steps * rules.aspectWidth;
        height = steps * rules.aspectHeight;
    }
    width = std::max(width, rules.minimumWidth);
    height = std::max(height, rules.minimumHeight);
    // Centred in the room the frame leaves; a window too big for a tiny screen keeps its top left
    // corner on it, so the title bar can still be reached.
    const int x = usable.x + frame.left + std::max(0, (roomWidth - width) / 2);
    const int y = usable.y + frame.top + std::max(0, (roomHeight - height) / 2);
    return {x, y, width, height};
}

}  // namespace engine
