#pragma once
// The presses of a run as they come, written to an unnamed temporary file, so an hour of play keeps
// none of them in memory; read back whole when the run is written. Where no temporary file can be
// made they are kept in memory instead.

#include <cstdio>
#include <memory>
#include <vector>

#include "app/replay/replay.hpp"

namespace reefrun {

class PressJournal {
public:
    PressJournal();

    void add(const ReplayPress& press);
    // Every press so far, oldest first. Throws ReplayError when the temporary file failed them.
    std::vector<ReplayPress> presses() const;

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file_;
    std::vector<ReplayPress> held_;  // only without a file
    long count_ = 0;
    bool failed_ = false;
};

}  // namespace reefrun
