/*
 * Turns an Ease value into a curve or a name. evaluate rejects values outside the enumeration,
 * answers both ends itself and hands the rest to stateless function objects, with the three-form
 * families picked by their offset from the family's first enumerator. Names live in a table
 * indexed by the enumeration, which serves lookups in both directions.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <stdexcept>

#include "engine/tween/easing_functions.hpp"

namespace engine {

namespace {

using namespace easing;

// Indexed by the enumeration; the order must follow it.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

// In, out and in-out forms of one family, in enumeration order starting at `first`.
template <class In>
float family(Ease first, Ease ease, float t) {
    // Relies on each family being declared as In, Out, InOut in a row: OutQuad minus InQuad is 1,
    // so t = 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    switch (int(ease) - int(first)) {
        case 0: return In{}(t);
        case 1: return Out<In>{}(t);
        default: return InOut<In>{}(t);
    }
}

int checkedIndex(Ease ease) {
    const int index = int(ease);
    // The enumeration is unsigned underneath, so only the upper bound needs a test.
    if (index >= kEaseCount) throw std::out_of_range("ease: not an easing");
    return index;
}

}  // namespace

float evaluate(Ease ease, float t) {
    checkedIndex(ease);
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Returning the end as a constant keeps rounding inside a curve from moving it.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return Linear{}(t);
        case Ease::InSine: case Ease::OutSine: case Ease::InOutSine: return family<InSine>(Ease::InSine, ease, t);
        case Ease::InQuad: case Ease::OutQuad: case Ease::InOutQuad: return family<InPower<2>>(Ease::InQuad, ease, t);
        case Ease::InCubic: case Ease::OutCubic: case Ease::InOutCubic: return family<InPower<3>>(Ease::InCubic, ease, t);
        case Ease::InQuart: case Ease::OutQuart: case Ease::InOutQuart: return family<InPower<4>>(Ease::InQuart, ease, t);
        case Ease::InQuint: case Ease::OutQuint: case Ease::InOutQuint: return family<InPower<5>>(Ease::InQuint, ease, t);
        case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: return family<InExpo>(Ease::InExpo, ease, t);
        case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc: return family<InCirc>(Ease::InCirc, ease, t);
        case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic: return family<InElastic>(Ease::InElastic, ease, t);
        case Ease::InBack: case Ease::OutBack: case Ease::InOutBack: return family<InBack>(Ease::InBack, ease, t);
        // Bounce is defined by its out form, so the in form is the mirrored one.
        case Ease::InBounce: return Out<OutBounce>{}(t);
        case Ease::OutBounce: return OutBounce{}(t);
        // Out<OutBounce> acts as the in form here. At t = 0.75 it is asked for 0.5 and gives 1 -
        // 0.765625 = 0.234375, so the result is 1 - 0.234375 * 0.5 = 0.8828125.
        case Ease::InOutBounce: return InOut<Out<OutBounce>>{}(t);
        case Ease::Flash: return Flash{}(t);
        case Ease::InFlash: return InFlash{}(t);
        case Ease::OutFlash: return OutFlash{}(t);
        case Ease::InOutFlash: return InOutFlash{}(t);
    }
    // Each enumerator returns above, so only one added without a case would get here and ease
    // linearly.
    return t;
}

std::string_view easeName(Ease ease) { return kNames[std::size_t(checkedIndex(ease))]; }

bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = Ease(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
