// Box2D's profiling clock, stopped. Box2D reads it some twenty times a step only to fill its
// profile, which nothing here reads; on the desktop every read is a call for the time of day, a
// third of a headless frame. In the page Box2D's clock was already this: it times nothing.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
