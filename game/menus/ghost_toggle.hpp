#pragma once
// The settings' ghost switch: it starts from the stored "Ghost" (absent reads as off, so a first
// run has no ghost), shows an on or off icon, stores every switch as 1 or 0 and shows or hides the
// ghost fish.

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "game/menus/toggle.hpp"

class GhostFish;

namespace UI {

class GhostToggle : public Toggle {
public:
    static void Reflect(engine::TypeBuilder<GhostToggle>& t);

    static constexpr const char* kStoredKey = "Ghost";

    void OnToggle() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void show();

    engine::Ref<GhostFish> _ghost;
    engine::Ref<engine::Image> _toggleIcon;
    std::shared_ptr<engine::Sprite> _onToggleOnSprite;
    std::shared_ptr<engine::Sprite> _onToggleOffSprite;
};

}  // namespace UI
