#pragma once
// Storage for routine frames. A game starts the same few routines again and again (a movement per
// recycled obstacle, a tilt-back per tap), so frames are kept on free lists by size class and
// reused: once the game has warmed up, starting a routine touches the heap no more than resuming
// one. Frames larger than the biggest class go straight to the heap. Per thread; frames must be
// freed on the thread that made them (routines live on the main thread).

#include <cstddef>

namespace engine::detail {

void* allocateRoutineFrame(std::size_t size);
void releaseRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
