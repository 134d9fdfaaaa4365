#include "app/replay/press_journal.hpp"

#include <type_traits>

namespace reefrun {

// Read back by the process that wrote it, so the records go as they are in memory.
static_assert(std::is_trivially_copyable_v<ReplayPress>);

PressJournal::PressJournal() : file_(std::tmpfile()) {}

void PressJournal::add(const ReplayPress& press) {
    ++count_;
    if (!file_) {
        held_.push_back(press);
        return;
    }
    if (std::fwrite(&press, sizeof press, 1, file_.get()) != 1) failed_ = true;
}

std::vector<ReplayPress> PressJournal::presses() const {
    if (!file_) return held_;
    std::FILE* file = file_.get();
    std::vector<ReplayPress> all(static_cast<std::size_t>(count_));
    const bool read = !failed_ && std::fflush(file) == 0 && std::fseek(file, 0, SEEK_SET) == 0 &&
                      std::fread(all.data(), sizeof(ReplayPress), all.size(), file) == all.size();
    // Later presses go on at the end.
    const bool back = std::fseek(file, 0, SEEK_END) == 0;
    if (!read || !back) throw ReplayError("the presses of this run were lost from their temporary file");
    return all;
}

}  // namespace reefrun
