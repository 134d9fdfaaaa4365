/*
 * Forwards C-linkage sine, cosine and arc tangent to engine::dmath, y before x.
 */
#include "engine/core/deterministic_math.hpp"

extern "C" {
float reef_box2d_sinf(float x) { return engine::dmath::sin(x); }
float reef_box2d_cosf(float x) { return engine::dmath::cos(x); }
float reef_box2d_atan2f(float y, float x) { return engine::dmath::atan2(y, x); }
}
