#pragma once
// Writes what the game puts out, one JSON line per frame in which something happened: log lines,
// sounds played, settings written, the texts, pictures and active flags of interface elements and
// the volumes of sound sources that changed, and the positions and rotations of the objects asked
// for (a list when several share the name). The frame in which the game was asked to quit says
// "quit"; one last line with "end" holds what happened after the last frame, however the run ended.
// A line that cannot be written (a full disk, /dev/full) ends the run: its output is lost, and
// close() says so.

#include <cstdio>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class TraceWriter {
public:
    // `file` is a path or "-" for standard output. Throws std::runtime_error when it can't be opened.
    TraceWriter(engine::Runtime& runtime, const std::string& file, std::vector<std::string> objects);
    ~TraceWriter();  // closes, if close() was not called
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Called by whatever plays sounds, with the clip's name, the source's object path and volume.
    void soundPlayed(const std::string& clip, const std::string& source, float volume);
    // A moment of the game worth seeing in the trace (an event raised, an obstacle recycled).
    void event(const std::string& what);
    // Writes the last line and closes the file; after it, nothing more is written. Returns what
    // went wrong with the trace, for the player ("cannot write the trace file F: why"), or "".
    std::string close();

private:
    struct State;
    void endFrame();
    // The frame number and what was gathered since the last line.
    nlohmann::json pending();
    void write(const nlohmann::json& line);

    engine::Runtime& runtime_;
    std::string name_;
    std::FILE* out_;
    bool ownsFile_;
    bool closed_ = false;
    std::string problem_;  // why the first line that failed did
    std::unique_ptr<State> state_;
    engine::ScopedHandle hook_;
    engine::ScopedHandle logListener_;
};

}  // namespace reefrun
