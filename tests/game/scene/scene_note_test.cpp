// The designer's note on the game scene (assets/scenes/game.md) writes down every bound list of the
// scene with its calls in order: a list added or reordered in game.json without the note fails here.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reeftest {
namespace {

using Json = nlohmann::json;

struct BoundList {
    std::string object;  // path, like "Title/Daily"
    std::string list;    // field name, like "onClick"
    std::vector<std::string> ops;
};

// The first element decides: an object with an "op" key marks a list of calls. An empty list is
// not a bound list, so an event that calls nothing needs no row in the note. The emptiness test
// has to come before value[0], which may not be read on an empty array.
bool isBoundList(const Json& value) {
    return value.is_array() && !value.empty() && value[0].is_object() && value[0].contains("op");
}

// Walks depth first and joins names with slashes: "Daily" under "Title" becomes "Title/Daily", and
// a top-level object, whose parent is "", keeps its bare name.
void collect(const Json& objects, const std::string& parent, std::vector<BoundList>& out) {
    for (const Json& object : objects) {
        const std::string path = parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
        for (const Json& component : object.value("components", Json::array())) {
            // A named copy, because items() only refers to the object it walks; called on the
            // temporary that value() returns, it would dangle.
            const Json fields = component.value("fields", Json::object());
            for (const auto& [name, value] : fields.items()) {
                if (!isBoundList(value)) continue;
                // The reference stays good while the calls are filled in, since nothing else is
                // appended to out until the next bound list.
                BoundList& list = out.emplace_back(BoundList{path, name, {}});
                for (const Json& call : value) list.ops.push_back(call.value("op", ""));
            }
        }
        collect(object.value("children", Json::array()), path, out);
    }
}

// A file that can't be opened gives an empty string. The test still fails then: parsing the empty
// scene throws, and an empty note yields no rows.
std::string readFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the note's table of bound lists, each split into its cells.
std::vector<std::vector<std::string>> tableRows(const std::string& note) {
    const std::size_t section = note.find("## What each button and event calls");
    std::vector<std::vector<std::string>> rows;
    if (section == std::string::npos) return rows;
    std::istringstream lines(note.substr(section));
    std::string line;
    while (std::getline(lines, line)) {
        // Only rows whose first cell opens with a backtick count, which drops the table's header
        // and its line of dashes.
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        // Starts after the leading bar. "| `A` | `onClick` | `Play` |" splits into " `A`",
        // "`onClick`" and "`Play` |"; the stray space and bar do no harm because cells are
        // searched, not compared whole.
        std::size_t from = 1;
        for (std::size_t bar; (bar = line.find(" | ", from)) != std::string::npos; from = bar + 3) {
            cells.push_back(line.substr(from, bar - from));
        }
        cells.push_back(line.substr(from));
        if (cells.size() >= 3) rows.push_back(cells);
    }
    return rows;
}

// The first cell names objects in backticks: a full path, or a bare name for a sibling of the path
// before it.
bool namesObject(const std::string& cell, const std::string& path) {
    std::string parent;
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        std::string name = cell.substr(open + 1, close - open - 1);
        open = close;
        if (name.find('/') == std::string::npos) name = parent + name;
        // Keeps the slash, so after `Title/Daily` a bare `Logo` reads as "Title/Logo". Without a
        // slash rfind gives npos, which plus one wraps to 0 and leaves the parent empty.
        parent = name.substr(0, name.rfind('/') + 1);
        if (name == path) return true;
    }
    return false;
}

// Each search resumes behind the previous match, so an operation called twice must be written
// twice, while other words may stand between the calls.
bool callsInOrder(const std::string& cell, const std::vector<std::string>& ops) {
    std::size_t at = 0;
    for (const std::string& op : ops) {
        at = cell.find(op, at);
        if (at == std::string::npos) return false;
        at += op.size();
    }
    return true;
}

TEST(SceneNote, WritesDownEveryBoundListOfTheSceneWithItsCallsInOrder) {
    const Json scene = Json::parse(readFile(REEF_SOURCE_DIR "/assets/scenes/game.json"));
    std::vector<BoundList> lists;
    collect(scene["objects"], "", lists);
    collect(scene.value("templates", Json::array()), "", lists);
    // A floor on the count, so that a walk that finds nothing can't pass by having nothing to
    // check.
    ASSERT_GE(lists.size(), 20u);
    const auto rows = tableRows(readFile(REEF_SOURCE_DIR "/assets/scenes/game.md"));
    ASSERT_FALSE(rows.empty()) << "game.md has its table of bound lists";
    for (const BoundList& list : lists) {
        bool written = false;
        for (const auto& row : rows) {
            // One row has to match the object, the list and the calls together; matches spread
            // over several rows don't count.
            written = written || (namesObject(row[0], list.object) && row[1].find(list.list) != std::string::npos &&
                                  callsInOrder(row[2], list.ops));
        }
        std::string calls;
        for (const std::string& op : list.ops) calls += " " + op;
        EXPECT_TRUE(written) << list.object << " " << list.list << ":" << calls;
    }
}

}  // namespace
}  // namespace reeftest
