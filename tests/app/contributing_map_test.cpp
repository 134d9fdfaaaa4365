/*
 * Walks the code's folders on disk and looks each one up in a section of CONTRIBUTING.md, so a new
 * folder fails the test until it has its line there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A newcomer finds every folder of the code in CONTRIBUTING.md, written as it is nested there:
// `core/` under engine/, `backend/sdl/` for engine/backend/sdl.
TEST(ContributingMap, NamesEveryFolderOfTheCode) {
    const std::filesystem::path root = REEF_SOURCE_DIR;
    std::ifstream in(root / "CONTRIBUTING.md");
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::size_t from = text.find("## Where things live");
    ASSERT_NE(from, std::string::npos);
    // Cutting at the next heading of the same level keeps mentions elsewhere from counting. If no
    // heading follows, the length is huge and substr stops at the end of the text.
    const std::string map = text.substr(from, text.find("\n## ", from + 1) - from);
    int folders = 0;
    for (const char* top : {"engine", "game", "app"}) {
        EXPECT_NE(map.find(std::string("- `") + top + "/`"), std::string::npos) << top;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (!entry.is_directory()) continue;
            const std::string inside = entry.path().lexically_relative(root / top).generic_string();
            EXPECT_NE(map.find("- `" + inside + "/` — "), std::string::npos)
                << top << "/" << inside << "/ is not named under \"Where things live\" in CONTRIBUTING.md: add a line";
            ++folders;
        }
    }
    // A walk that found hardly any folders would pass with little checked; this floor prevents
    // that.
    EXPECT_GE(folders, 20);
}

}  // namespace
