#pragma once
// A damaged file is kept, not overwritten: it is renamed beside where it was, under its name with
// the time (UTC) it was found ("settings.txt.damaged-20250101T120000Z", a number after it when
// that name is taken), so whatever it still holds can be looked at.

#include <filesystem>
#include <string>

namespace engine {

// Renames `file` aside. Returns what became of it, for the one warning that reports the damage:
// "kept it as <copy>" or "could not keep a copy (<why>)".
std::string keepDamagedCopy(const std::filesystem::path& file);

}  // namespace engine
