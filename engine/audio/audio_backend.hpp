#pragma once
// Where sources send their sound: the mixer on a real device, or a recorder when headless.
// Offered as the runtime's AudioBackend service by the platform; without one, sources play silently.

#include <cstdint>

namespace engine {

class AudioClip;
class AudioSource;

// One sound playing. A voice that ended, or was stopped, reads as not playing; operations on it
// do nothing.
struct Voice {
    int index = -1;
    std::uint32_t serial = 0;
    explicit operator bool() const { return index >= 0; }
};

struct PlayRequest {
    const AudioClip& clip;
    const AudioSource& source;
    float volume;   // 0..1
    bool loop;      // until stopped
    bool oneShot;   // on top of the source's main sound
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // An empty voice when nothing can play (no free channel, an undecodable clip).
    virtual Voice play(const PlayRequest& request) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void pause(Voice voice) = 0;
    virtual void resume(Voice voice) = 0;
    virtual void stop(Voice voice) = 0;
    // Sounding now: started, not ended, not paused.
    virtual bool isPlaying(Voice voice) const = 0;
    virtual bool isPaused(Voice voice) const = 0;
    // Silences everything without stopping it (the app in the background).
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
};

}  // namespace engine
