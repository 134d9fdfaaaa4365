#pragma once

#include "engine/core/runtime.hpp"

namespace engine {

// Takes `mine` off the runtime's services, unless something else has replaced it there since.
template <class T>
void releaseService(Runtime& runtime, T* mine) {
    if (runtime.service<T>() == mine) runtime.setService<T>(nullptr);
}

}  // namespace engine
