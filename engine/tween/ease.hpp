#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) is shaped over time.
// Scene files name them as text, with the enumerator's own name ("OutBack").

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
inline constexpr int kEaseCount = int(Ease::InOutFlash) + 1;

// Eased progress of t in [0, 1] (t outside is clamped). Both ends are exact, 0 at 0 and 1 at 1,
// so a tween lands on its target bit for bit; Elastic and Back leave [0, 1] in between.
// Throws std::out_of_range naming "ease" for a value outside the enumeration.
float evaluate(Ease ease, float t);

// The scene-file name; throws std::out_of_range naming "ease" outside the enumeration.
std::string_view easeName(Ease ease);
// Exact, case-sensitive. On an unknown name returns false and leaves `out` untouched.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace engine
