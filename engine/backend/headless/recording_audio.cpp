/*
 * Models voices by the clock alone: play() fills a slot and returns its index with a fresh serial,
 * and the other calls look the voice up through find(). Nothing runs per frame, since a voice's
 * end is worked out from the time whenever someone asks. Changes that take effect are written to
 * the bounded history through record() or keep().
 */
#include "engine/backend/headless/recording_audio.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

// The switch has no default, so a compiler can warn about a kind left out; the "?" answers a value
// outside the enum.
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

// A voice is found only while its slot is live, holds the same serial and has time left. If voice
// {0, 1} ends and slot 0 goes to serial 2, the old handle finds nothing and cannot affect the new
// sound.
RecordingAudio::Playing* RecordingAudio::find(Voice voice) {
    if (voice.index < 0 || std::size_t(voice.index) >= voices_.size()) return nullptr;
    Playing& p = voices_[std::size_t(voice.index)];
    return p.live && p.serial == voice.serial && !ended(p) ? &p : nullptr;
}

const RecordingAudio::Playing* RecordingAudio::find(Voice voice) const {
    return const_cast<RecordingAudio*>(this)->find(voice);
}

// The paused test matters because endsAt then holds a duration, not a moment. With >=, a clip of
// length 0 has ended as soon as it starts.
bool RecordingAudio::ended(const Playing& p) const {
    return !p.loop && !p.paused && time_.realtimeSinceStartup() >= p.endsAt;
}

void RecordingAudio::record(AudioEventKind kind, const Playing& p) {
    AudioEvent& e = keep(kind);
    e.clip = p.clip;
    e.source = p.source;
    e.volume = p.volume;
    e.loop = p.loop;
}

// Assigned field by field into the oldest event's place, so its strings' room is reused.
AudioEvent& RecordingAudio::keep(AudioEventKind kind) {
    AudioEvent& e = events_.add();
    e.kind = kind;
    e.clip.clear();
    e.source.clear();
    e.volume = 0;
    e.loop = false;
    e.muted = muted_;
    e.time = time_.realtimeSinceStartup();
    return e;
}

Voice RecordingAudio::play(const PlayRequest& request) {
    // Slots of ended voices are reused, so a long run keeps a handful.
    auto slot = std::find_if(voices_.begin(), voices_.end(), [this](const Playing& p) { return !p.live || ended(p); });
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), Playing{});
    Playing& p = *slot;
    // A 2 second clip played at 10.0 ends at 12.0. A looping voice gets an end as well, which
    // ended() ignores.
    p = {++serials_, true, false, request.loop, std::clamp(request.volume, 0.0f, 1.0f),
         time_.realtimeSinceStartup() + double(request.clip.length()), request.clip.name(),
         request.source.gameObject().path()};
    record(request.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, p);
    return {int(slot - voices_.begin()), p.serial};
}

void RecordingAudio::setVolume(Voice voice, float volume) {
    Playing* p = find(voice);
    if (!p) return;
    // Clamped before the comparison, so asking for 1.5 on a voice already at 1 records nothing.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    if (v == p->volume) return;
    p->volume = v;
    record(AudioEventKind::Volume, *p);
}

void RecordingAudio::pause(Voice voice) {
    Playing* p = find(voice);
    if (!p || p->paused) return;
    // Turns the end into time left: 12.0 paused at 11.0 leaves 1.0, and resume() at 20.0 makes it
    // 21.0.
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
    // The slot keeps its clip and source after this, so the event can still name them.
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
    // Set before keep(), which copies muted_ into the event: a Mute event reads as muted.
    muted_ = muted;
    keep(muted ? AudioEventKind::Mute : AudioEventKind::Unmute);
}

}  // namespace engine
