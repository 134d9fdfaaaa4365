/*
 * Registers the bound return list and the operation that fires it under their scene names.
 */
#include "game/menus/return_to_title.hpp"

#include "engine/core/type_builder.hpp"

namespace UI {

void ReturnToTitle::Reflect(engine::TypeBuilder<ReturnToTitle>& t) {
    t.field<&ReturnToTitle::_onReturn>("_onReturn").op<&ReturnToTitle::Return>("Return");
}

}  // namespace UI
