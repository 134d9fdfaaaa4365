#pragma once
// Where each engine hook runs within its phase of the frame: lower first. A hook's place is its
// order, never when it was added; hooks of one order run in the order they were added. Gaps leave
// room for the program's own hooks (an autopilot between the platform's input and its readers).

namespace engine::hook_order {

// Phase::PlatformEvents
inline constexpr int kPlatformInput = 0;       // the backend: window, app state, keys, pointer, text
inline constexpr int kQuitSignals = 50;        // SIGINT or SIGTERM seen since the last frame
inline constexpr int kInputOverrides = 100;    // input laid over the platform's (an autopilot)
inline constexpr int kAdOverlay = 200;         // a full-screen card takes the pointer first
inline constexpr int kAdNetwork = 300;         // the simulated network: due callbacks, then timing
inline constexpr int kRatingPrompt = 400;      // the simulated rating popup: due callbacks, then timing
inline constexpr int kInterfacePointer = 500;  // pointer events of the interface
inline constexpr int kTasks = 600;             // tasks that yielded
inline constexpr int kSceneLoading = 700;      // background scene loads

// Phase::Physics
inline constexpr int kPhysics = 0;

// Phase::Tweens
inline constexpr int kTweens = 0;

// Phase::Draw
inline constexpr int kDrawWorld = 0;
inline constexpr int kDrawInterface = 100;
inline constexpr int kDrawCards = 200;  // the simulated ad and rating cards, over everything

// Phase::EndOfFrame
inline constexpr int kStateOverrides = -100;  // state laid over what the frame did (a recorded start)
inline constexpr int kPresent = 0;      // the backend captures and shows the frame
inline constexpr int kRecorders = 100;  // statistics and traces of what the frame did
inline constexpr int kSpreadWork = 200;  // work spread over frames, once the frame is shown and counted

}  // namespace engine::hook_order
