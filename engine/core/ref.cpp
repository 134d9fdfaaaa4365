#include "engine/core/ref.hpp"

#include <vector>

#include "engine/core/type_name.hpp"

namespace engine::detail {

namespace {
struct IdTable {
    // generation of each index; odd generations are live.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeIndices;
};
IdTable& table() {
    static IdTable t;
    return t;
}
}  // namespace

ObjectId acquireObjectId() {
    IdTable& t = table();
    std::uint32_t index;
    if (!t.freeIndices.empty()) {
        index = t.freeIndices.back();
        t.freeIndices.pop_back();
    } else {
        index = std::uint32_t(t.generations.size());
        t.generations.push_back(0);
    }
    ++t.generations[index];  // even -> odd: live
    return {index, t.generations[index]};
}

void releaseObjectId(ObjectId id) {
    IdTable& t = table();
    if (!isObjectIdAlive(id)) return;
    ++t.generations[id.index];  // odd -> even: every handle with the old generation reads empty
    t.freeIndices.push_back(id.index);
}

bool isObjectIdAlive(ObjectId id) {
    const IdTable& t = table();
    return id.index != 0 && id.index < t.generations.size() && t.generations[id.index] == id.generation;
}

void throwMissingReference(const std::type_info& type) {
    throw MissingReference("Missing reference: the " + readableTypeName(type) +
                           " it names is not set or has been destroyed");
}

}  // namespace engine::detail
