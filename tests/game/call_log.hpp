#pragma once
// A component whose one bindable operation writes its argument into a list the test holds, so a
// test sees when a scene's bound list runs and in what order among the other things it notes.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace reeftest {

class CallLog : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CallLog>& t) { t.op<&CallLog::Note>("Note"); }
    static void registerType(engine::TypeRegistry& types) { types.component<CallLog>("CallLog"); }

    void Note(std::string what) {
        if (notes) notes->push_back(std::move(what));
    }
    std::vector<std::string>* notes = nullptr;
};

}  // namespace reeftest
