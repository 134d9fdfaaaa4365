#pragma once
// The settings button's fan-out: slides the container of option buttons open (to the right, by one
// option's room per option) or closed (as far to the left), turning the button's icon meanwhile.
// Every new move stops the old one and starts from wherever the container and icon are.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class SettingButtonOptionMenu : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SettingButtonOptionMenu>& t);

    void ToggleSettingOptions();
    // Leaves the open/closed state that ToggleSettingOptions keeps as it is.
    void ShowOptions();
    // Also marks the options closed, so the next toggle opens.
    void HideOptions();

protected:
    void Awake() override;

private:
    // `side` +1 opens, −1 closes.
    void moveOptions(float side, float btnRot, float inTime);
    engine::Routine MovingOptionsTo(engine::Vec2 position, float btnRot, float inTime);

    engine::Ref<engine::RectTransform> _settingsButtonIcon;
    engine::Ref<engine::RectTransform> _options;
    float _optionSize = 0;
    float _btnRotOnShow = 0;
    float _btnRotOnHide = 0;
    float _showTime = 0;
    float _hideTime = 0;
    engine::RoutineHandle _moveOptionsCo;
    bool _showSettingOptions = false;
};

}  // namespace UI
