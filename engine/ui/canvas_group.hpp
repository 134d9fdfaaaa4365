#pragma once
// Settings for everything under one scene object: an alpha multiplied into every drawing below,
// whether selectables below react (interactable), and whether elements below can be hit by the
// pointer at all (blocksRaycasts; when false the pointer passes through to what lies beneath).
// Groups nest: alphas multiply, and one false flag anywhere above wins. A disabled group has no
// effect.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/layout_input.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { setLayoutInput(*this, alpha_, clamp01(alpha)); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { setLayoutInput(*this, blocksRaycasts_, on); }

    // Whether the groups on `object` and above it let selectables there react.
    static bool allowsInteraction(const SceneObject& object);

    static void Reflect(TypeBuilder<CanvasGroup>& t);

protected:
    // The layout carries the groups' alpha and pointer blocking down to the elements; the enabled
    // groups are listed for allowsInteraction.
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
