/*
 * Makes folders through the error_code overload, so filesystem failures return as text, not
 * exceptions.
 */
#include "engine/core/output_folder.hpp"

#include <system_error>

namespace engine {

std::string makeOutputFolder(const std::filesystem::path& folder) {
    // makeFolderOf("a.txt") arrives here with an empty parent path.
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();
    return {};
}

}  // namespace engine
