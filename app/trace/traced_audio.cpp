/*
 * Reports each play request to the trace, then forwards it to the wrapped backend and returns that
 * backend's voice.
 */
#include "app/trace/traced_audio.hpp"

#include "app/trace/trace_writer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"

namespace reefrun {

engine::Voice TracedAudio::play(const engine::PlayRequest& request) {
    trace_.soundPlayed(request.clip.name(), request.source.gameObject().path(), request.volume);
    return inner_.play(request);
}

}  // namespace reefrun
