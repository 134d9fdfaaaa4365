#pragma once
// What every platform offers the runtime for as long as it lives: its screen, app lifecycle, web
// addresses and sound as the runtime's services, with the sound muted while the app is in the
// background. Both platforms (a window, and none) hold one; nothing of it is undone by hand.

#include "engine/core/scoped_handle.hpp"

namespace engine {

class AppLifecycle;
class AudioBackend;
class Runtime;
class Screen;
class UrlOpener;

class PlatformServices {
public:
    PlatformServices() = default;
    // `audio` may be null: no sound device.
    PlatformServices(Runtime& runtime, Screen& screen, AppLifecycle& lifecycle, UrlOpener& urls, AudioBackend* audio);

private:
    ScopedHandle screen_;
    ScopedHandle lifecycle_;
    ScopedHandle urls_;
    ScopedHandle audio_;
    ScopedHandle muteInBackground_;
};

}  // namespace engine
