#pragma once
// Where a new window goes on the desktop: given the usable screen area (without panels and docks)
// and the frame the window manager draws around a window, the largest window of the view's shape
// that fits inside, centred; a size remembered from an earlier launch is kept while it still fits.

namespace engine {

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const WindowBox&) const = default;
};

// Title bar and borders, in window pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowFitRules {
    int aspectWidth = 9, aspectHeight = 16;   // the shape of a fitted window
    int minimumWidth = 270, minimumHeight = 480;  // never smaller, even on a tiny screen
};

// The client area of the window (what SDL calls the window's position and size). A `remembered`
// box with a width and height of 0 or less counts as none.
WindowBox fitWindow(WindowBox usable, WindowFrame frame, const WindowFitRules& rules, WindowBox remembered = {});

// A size the player asked for, centred; shrunk to fit, its shape kept, when it is larger than the
// room the usable area and the frame leave (a usable area of 0 × 0 is a screen that does not say).
WindowBox fitAskedWindow(WindowBox usable, WindowFrame frame, int width, int height);

}  // namespace engine
