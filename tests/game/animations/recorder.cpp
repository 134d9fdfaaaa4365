/*
 * Stamps notes with game time; stream formatting writes 2, not 2.000000.
 */
#include <sstream>

#include "animation_scene.hpp"

namespace reeftest {

void Recorder::Note(const std::string& what) {
    std::ostringstream line;
    line << what << ' ' << runtime().time().time();
    notes.push_back(line.str());
}

}  // namespace reeftest
