#pragma once
// The game's shared random source. Seedable so that a headless run repeats exactly.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedu) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // Uniform float in [minValue, maxValue], both ends included; swapped ends are accepted.
    float range(float minValue, float maxValue);
    // Uniform integer in [minValue, maxValue), like the usual integer overload of engines.
    int rangeInt(int minValue, int maxValueExclusive);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // The whole state as text (the generator's own, the same on every platform), and back: a copy
    // of the source draws what it would have drawn. A text that is not such a state changes nothing
    // and gives false.
    std::string state() const;
    bool setState(std::string_view text);

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
