#include "engine/backend/window_fit.hpp"

#include <algorithm>

namespace engine {

namespace {

int roomWidthOf(WindowBox usable, WindowFrame frame) { return std::max(1, usable.width - frame.left - frame.right); }
int roomHeightOf(WindowBox usable, WindowFrame frame) { return std::max(1, usable.height - frame.top - frame.bottom); }

// Centred in the room the frame leaves; a window too big for a tiny screen keeps its top left
// corner on it, so the title bar can still be reached.
WindowBox centred(WindowBox usable, WindowFrame frame, int width, int height) {
    const int x = usable.x + frame.left + std::max(0, (roomWidthOf(usable, frame) - width) / 2);
    const int y = usable.y + frame.top + std::max(0, (roomHeightOf(usable, frame) - height) / 2);
    return {x, y, width, height};
}

}  // namespace

WindowBox fitWindow(WindowBox usable, WindowFrame frame, const WindowFitRules& rules, WindowBox remembered) {
    const int roomWidth = roomWidthOf(usable, frame);
    const int roomHeight = roomHeightOf(usable, frame);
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
    return centred(usable, frame, width, height);
}

WindowBox fitAskedWindow(WindowBox usable, WindowFrame frame, int width, int height) {
    const int roomWidth = roomWidthOf(usable, frame);
    const int roomHeight = roomHeightOf(usable, frame);
    // A screen that does not tell its size (0 × 0) is no reason to shrink.
    const bool screenKnown = usable.width > 0 && usable.height > 0;
    if (screenKnown && (width > roomWidth || height > roomHeight)) {
        // The tighter side fills its room; the other is rounded down, so the window fits in the
        // shape asked for as near as whole pixels allow.
        const long long w = width, h = height;
        if (roomHeight * w <= roomWidth * h) {
            width = std::max(1, int(w * roomHeight / h));
            height = roomHeight;
        } else {
            height = std::max(1, int(h * roomWidth / w));
            width = roomWidth;
        }
    }
    return centred(usable, frame, width, height);
}

}  // namespace engine
