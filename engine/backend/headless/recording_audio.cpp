#include "engine/backend/headless/recording_audio.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

const char* audioEventName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "play";
        case AudioEventKind::OneShot: return "oneshot";
        case AudioEventKind::Volume: return "volume";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::Resume: return "resume";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Mute: return "mute";
        case AudioEventKind::Unmute: return "unmute";
    }
    return "?";
}

RecordingAudio::Playing* RecordingAudio::find(Voice voice) {
    if (voice.index < 0 || std::size_t(voice.index) >= voices_.size()) return nullptr;
    Playing& p = voices_[std::size_t(voice.index)];
    return p.live && p.serial == voice.serial && !ended(p) ? &p : nullptr;
}

const RecordingAudio::Playing* RecordingAudio::find(Voice voice) const {
    return const_cast<RecordingAudio*>(this)->find(voice);
}

bool RecordingAudio::ended(const Playing& p) const {
    return !p.loop && !p.paused && time_.realtimeSinceStartup() >= p.endsAt;
}

void RecordingAudio::record(AudioEventKind kind, const Playing& p) {
    keep({kind, p.clip, p.source, p.volume, p.loop, muted_, time_.realtimeSinceStartup()});
}

void RecordingAudio::keep(AudioEvent event) {
    if (events_.size() == kHistory) events_.pop_front();
    events_.push_back(std::move(event));
}

Voice RecordingAudio::play(const PlayRequest& request) {
    // Slots of ended voices are reused, so a long run keeps a handful.
    auto slot = std::find_if(voices_.begin(), voices_.end(), [this](const Playing& p) { return !p.live || ended(p); });
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Playing{});
    Playing& p = *slot;
    p = {++serials_, true, false, request.loop, std::clamp(request.volume, 0.0f, 1.0f),
         time_.realtimeSinceStartup() + double(request.clip.length()), request.clip.name(),
         request.source.gameObject().path()};
    record(request.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, p);
    return {int(slot - voices_.begin()), p.serial};
}

void RecordingAudio::setVolume(Voice voice, float volume) {
    Playing* p = find(voice);
    if (!p) return;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    if (v == p->volume) return;
    p->volume = v;
    record(AudioEventKind::Volume, *p);
}

void RecordingAudio::pause(Voice voice) {
    Playing* p = find(voice);
    if (!p || p->paused) return;
    p->endsAt -= time_.realtimeSinceStartup();
    p->paused = true;
    record(AudioEventKind::Pause, *p);
}

void RecordingAudio::resume(Voice voice) {
    Playing* p = find(voice);
    if (!p || !p->paused) return;
    p->paused = false;
    p->endsAt += time_.realtimeSinceStartup();
    record(AudioEventKind::Resume, *p);
}

void RecordingAudio::stop(Voice voice) {
    Playing* p = find(voice);
    if (!p) return;
    p->live = false;
    record(AudioEventKind::Stop, *p);
}

bool RecordingAudio::isPlaying(Voice voice) const {
    const Playing* p = find(voice);
    return p && !p->paused;
}

bool RecordingAudio::isPaused(Voice voice) const {
    const Playing* p = find(voice);
    return p && p->paused;
}

void RecordingAudio::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    keep({muted ? AudioEventKind::Mute : AudioEventKind::Unmute, {}, {}, 0, false, muted_, time_.realtimeSinceStartup()});
}

}  // namespace engine
