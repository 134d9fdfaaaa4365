#include "game/menus/clear_of_play_placement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_viewport.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"

namespace UI {

namespace {
// Half the width of an obstacle's pillars, world units: one the character is still inside counts
// as ahead of it.
constexpr float kObstacleHalfWidth = 0.4f;
}  // namespace

void ClearOfPlayPlacement::Reflect(engine::TypeBuilder<ClearOfPlayPlacement>& t) {
    t.field<&ClearOfPlayPlacement::_moved>("_moved")
        .field<&ClearOfPlayPlacement::_character>("_character")
        .field<&ClearOfPlayPlacement::_generator>("_generator")
        .field<&ClearOfPlayPlacement::_halfHeight>("_halfHeight", {0, 10000})
        .field<&ClearOfPlayPlacement::_characterClearance>("_characterClearance", {0, 100})
        .field<&ClearOfPlayPlacement::_gapClearance>("_gapClearance", {0, 100})
        .field<&ClearOfPlayPlacement::_topBand>("_topBand", {0, 10000})
        .field<&ClearOfPlayPlacement::_bottomBand>("_bottomBand", {0, 10000});
}

void ClearOfPlayPlacement::OnEnable() { Place(); }

void ClearOfPlayPlacement::Update() { Place(); }

void ClearOfPlayPlacement::Place() {
    if (_moved.empty() || !_moved.front() || !_character) return;
    const engine::Canvas* canvas = _moved.front()->rootCanvas();
    const engine::Camera* camera = engine::Camera::main(runtime());
    if (!canvas || !camera || canvas->scaleFactor() <= 0) return;
    const float scale = canvas->scaleFactor();
    const engine::UiViewport viewport = engine::UiViewport::of(runtime());
    // A world height as interface units from the bottom of the canvas, and a world length in them.
    const auto height = [&](float y) { return viewport.toCanvas(camera->worldToScreen({0, y, 0})).y / scale; };
    const float unitsPerWorld = camera->pixelsPerUnit() / scale;

    const engine::Vec3 at = _character->transform().position();
    // The gap ahead, or none (far below the screen) before the first run.
    float gap = -1e6f;
    float nearest = 1e30f;
    if (_generator) {
        for (const auto& obstacle : _generator->obstacles()) {
            const engine::Vec3 p = obstacle->transform().position();
            if (p.x + kObstacleHalfWidth > at.x && p.x < nearest) {
                nearest = p.x;
                gap = height(p.y);
            }
        }
    }
    const float canvasHeight = canvas->size().y;
    const float y = ClearHeight(height(at.y), _characterClearance * unitsPerWorld, gap, _gapClearance * unitsPerWorld,
                                _bottomBand + _halfHeight, canvasHeight - _topBand - _halfHeight);
    for (const auto& moved : _moved) {
        if (moved) moved->setAnchoredPosition({moved->anchoredPosition().x, y - canvasHeight / 2});
    }
}

// The centre nearest the middle of [low, high] whose band of ±_halfHeight meets neither
// [character ± characterHalf] nor [gap ± gapHalf]; `high` when there is none.
float ClearOfPlayPlacement::ClearHeight(float character, float characterHalf, float gap, float gapHalf, float low,
                                        float high) const {
    const float reach[2][2] = {{character - characterHalf - _halfHeight, character + characterHalf + _halfHeight},
                               {gap - gapHalf - _halfHeight, gap + gapHalf + _halfHeight}};
    const auto clear = [&](float c) {
        if (c < low || c > high) return false;
        for (const auto& r : reach) {
            if (c > r[0] && c < r[1]) return false;
        }
        return true;
    };
    const float middle = (low + high) / 2;
    float best = high, distance = 1e30f;
    for (const float c : {middle, reach[0][0], reach[0][1], reach[1][0], reach[1][1], low, high}) {
        if (clear(c) && std::fabs(c - middle) < distance) {
            best = c;
            distance = std::fabs(c - middle);
        }
    }
    return best;
}

}  // namespace UI
