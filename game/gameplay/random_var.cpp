/*
 * Registers the two bounds as record fields and leaves the drawing to the generator the caller
 * passes in.
 */
#include "game/gameplay/random_var.hpp"

#include "engine/core/random.hpp"
#include "engine/core/record_builder.hpp"

void RandomVar::Reflect(engine::RecordBuilder<RandomVar>& r) {
    r.field<&RandomVar::minValue>("minValue").field<&RandomVar::maxValue>("maxValue");
}

float RandomVar::draw(engine::Random& random) const { return random.range(minValue, maxValue); }
