#pragma once
// Where a run starts, taken from the game at the end of the frame its fish is in place, and given to
// a fresh game at the end of its own such frame: from there on the two play alike.

#include "app/replay/replay.hpp"

namespace engine {
class Runtime;
class SimulatedAdNetwork;
}  // namespace engine

namespace reefrun {

ReplayRunStart takeRunStart(engine::Runtime& runtime, const engine::SimulatedAdNetwork& ads);
// Throws ReplayError when the scene's course has another number of obstacles than the start's.
void giveRunStart(engine::Runtime& runtime, engine::SimulatedAdNetwork& ads, const ReplayRunStart& start);

}  // namespace reefrun
