#pragma once
// One picture the graphic panel can show, listed under the name of a GraphicPanelType value
// ("Warning", "Critical"); names are compared exactly.

#include <memory>
#include <string>

#include "engine/render/sprite.hpp"

namespace Notifications {

struct GraphicsForPanel {
    std::string Name;
    std::shared_ptr<engine::Sprite> Sprite;

    template <class Builder>
    static void Reflect(Builder& b) {
        b.template field<&GraphicsForPanel::Name>("Name").template field<&GraphicsForPanel::Sprite>("Sprite");
    }
};

}  // namespace Notifications
