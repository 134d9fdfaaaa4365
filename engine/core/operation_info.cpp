/*
 * Matches a bound argument to an operation's kind by the variant alternative it holds, converting
 * nothing: an int 3 is refused where Float is declared.
 */
#include "engine/core/operation_info.hpp"

namespace engine {

bool OperationInfo::accepts(const BoundArgument& a) const {
    switch (arg) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(a);
        case ArgKind::Bool: return std::holds_alternative<bool>(a);
        case ArgKind::Int: return std::holds_alternative<int>(a);
        case ArgKind::Float: return std::holds_alternative<float>(a);
        case ArgKind::String: return std::holds_alternative<std::string>(a);
        case ArgKind::Object: return std::holds_alternative<Ref<SceneObject>>(a);
        // Only the kind is tested: a Ref<Component> passes even when empty, and argType and
        // takesComponent are not consulted.
        case ArgKind::Component: return std::holds_alternative<Ref<Component>>(a);
        case ArgKind::Asset: return std::holds_alternative<std::shared_ptr<Asset>>(a);
    }
    return false;
}

}  // namespace engine
