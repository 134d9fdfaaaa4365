/*
 * Offers a platform's screen, lifecycle, address opener and optional sound as runtime services,
 * holding each registration in a handle; on destruction the handles go in reverse order, the mute
 * connection first.
 */
#include "engine/backend/platform_services.hpp"

#include "engine/audio/audio_backend.hpp"
#include "engine/backend/app_state.hpp"
#include "engine/backend/url_opener.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/screen.hpp"

namespace engine {

PlatformServices::PlatformServices(Runtime& runtime, Screen& screen, AppLifecycle& lifecycle, UrlOpener& urls,
                                   AudioBackend* audio)
    : screen_(runtime.provide<Screen>(&screen)),
      lifecycle_(runtime.provide<AppLifecycle>(&lifecycle)),
      urls_(runtime.provide<UrlOpener>(&urls)) {
    if (!audio) return;
    audio_ = runtime.provide<AudioBackend>(audio);
    // Holds the bare pointer, so the backend must outlive this connection.
    muteInBackground_ = lifecycle.changed().connect(
        Delegate<AppState>::lambda([audio](AppState state) { audio->setMuted(state == AppState::Background); }));
}

}  // namespace engine
