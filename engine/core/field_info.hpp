#pragma once
// FieldInfo: one editor-set field of a component, asset or record type: its name, how its value is
// stored, where it sits in its owner, and the numbers scene data may give it.

#include <string>

namespace engine {

struct FieldType;

// The numbers a field accepts from scene data, both ends included; a vector's parts and a list's
// elements each keep to it.
struct NumberRange {
    double min;
    double max;
};
// Lengths, speeds, masses, counts and positions of a game on a float world: far beyond any real
// scene, and far from where a sum overflows or a frame's step is lost in a float's precision.
inline constexpr NumberRange kDefaultNumberRange{-1e6, 1e6};

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(void* owner) = nullptr;  // owner: the component (as Component*) or the record
    NumberRange range = kDefaultNumberRange;
};

}  // namespace engine
