/* Read before every source of Box2D and of the engine's physics: Box2D's sines, cosines and arc
 * tangents of body angles go to the engine's deterministic functions instead of the C library's,
 * which differ in the last bit from one platform to the next (glibc on the desktop, musl in the
 * page), so a turning body moves by the same bits everywhere. */
#ifndef REEF_BOX2D_TRIG_H
#define REEF_BOX2D_TRIG_H

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif
float reef_box2d_sinf(float x);
float reef_box2d_cosf(float x);
float reef_box2d_atan2f(float y, float x);
#ifdef __cplusplus
}
#endif

#define sinf(x) reef_box2d_sinf(x)
#define cosf(x) reef_box2d_cosf(x)
#define atan2f(y, x) reef_box2d_atan2f(y, x)

#endif
