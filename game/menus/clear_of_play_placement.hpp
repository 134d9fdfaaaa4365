#pragma once
// Places interface elements at the height where they cover neither the character nor the gap of
// the next obstacle ahead of it (the prompt that waits for a tap over a paused run), as near the
// middle of the screen as that allows, and clear of the top and bottom bands the scene keeps for
// other things (the score). The elements are anchored at the middle of a parent that fills the
// canvas; each is moved to the same height, every frame it is enabled, so a resized window is
// followed. Where nothing is clear, the highest place below the top band is taken.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace engine

class ObstacleGenerator;

namespace UI {

class ClearOfPlayPlacement : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ClearOfPlayPlacement>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place();
    float ClearHeight(float character, float characterHalf, float gap, float gapHalf, float low, float high) const;

    std::vector<engine::Ref<engine::RectTransform>> _moved;
    engine::Ref<engine::SceneObject> _character;
    engine::Ref<ObstacleGenerator> _generator;
    // Half the height of the elements, interface units.
    float _halfHeight = 100;
    // World units kept clear above and below the character and the gap's middle.
    float _characterClearance = 0.5f;
    float _gapClearance = 1.0f;
    // Interface units kept free at the top and the bottom of the canvas.
    float _topBand = 0;
    float _bottomBand = 0;
};

}  // namespace UI
