#pragma once

namespace engine {
template <class R>
class RecordBuilder;
class Random;
}  // namespace engine

// A range of floats, editor-set as part of its owner.
struct RandomVar {
    float minValue = 0;
    float maxValue = 0;

    static void Reflect(engine::RecordBuilder<RandomVar>& r);
    // Uniform in [minValue, maxValue], both ends included.
    float draw(engine::Random& random) const;
};
