#include "game/menus/setting_button_option_menu.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/helpers/growing_share.hpp"

namespace UI {

void SettingButtonOptionMenu::Reflect(engine::TypeBuilder<SettingButtonOptionMenu>& t) {
    t.field<&SettingButtonOptionMenu::_settingsButtonIcon>("_settingsButtonIcon")
        .field<&SettingButtonOptionMenu::_options>("_options")
        .field<&SettingButtonOptionMenu::_optionSize>("_optionSize")
        .field<&SettingButtonOptionMenu::_btnRotOnShow>("_btnRotOnShow")
        .field<&SettingButtonOptionMenu::_btnRotOnHide>("_btnRotOnHide")
        .field<&SettingButtonOptionMenu::_showTime>("_showTime")
        .field<&SettingButtonOptionMenu::_hideTime>("_hideTime")
        .op<&SettingButtonOptionMenu::ToggleSettingOptions>("ToggleSettingOptions")
        .op<&SettingButtonOptionMenu::ShowOptions>("ShowOptions")
        .op<&SettingButtonOptionMenu::HideOptions>("HideOptions");
}

void SettingButtonOptionMenu::Awake() {
    checkReference(_settingsButtonIcon, "_settingsButtonIcon");
    checkReference(_options, "_options");
}

void SettingButtonOptionMenu::ToggleSettingOptions() {
    const bool wasShown = _showSettingOptions;
    _showSettingOptions = !_showSettingOptions;
    if (wasShown) HideOptions();
    else ShowOptions();
}

void SettingButtonOptionMenu::ShowOptions() { moveOptions(1, _btnRotOnShow, _showTime); }

void SettingButtonOptionMenu::HideOptions() {
    _showSettingOptions = false;
    moveOptions(-1, _btnRotOnHide, _hideTime);
}

// The travel follows the number of options, whatever the scene puts in the container.
void SettingButtonOptionMenu::moveOptions(float side, float btnRot, float inTime) {
    if (!_options || !_settingsButtonIcon) return;
    const engine::Vec2 target{side * _optionSize * float(_options->childCount()), _options->anchoredPosition().y};
    if (_moveOptionsCo) stopRoutine(_moveOptionsCo);
    startRoutine(_moveOptionsCo, MovingOptionsTo(target, btnRot, inTime));
}

// Each frame covers the share of the remaining way that the elapsed time is of the whole, so the
// move starts at rest and eases out; it ends near the target, not exactly on it. A move of no time
// arrives at once.
engine::Routine SettingButtonOptionMenu::MovingOptionsTo(engine::Vec2 position, float btnRot, float inTime) {
    const engine::Quat turned = engine::Quat::euler(0, 0, btnRot);
    if (!(inTime > 0)) {
        _options->setAnchoredPosition(position);
        _settingsButtonIcon->setRotation(turned);
        co_return;
    }
    co_await HelperClasses::MoveByGrowingShare(runtime().time(), inTime, HelperClasses::LastStep::AtTheEnd,
                                               [this, position, turned](float share) {
                                                   _options->setAnchoredPosition(
                                                       engine::lerp(_options->anchoredPosition(), position, share));
                                                   _settingsButtonIcon->setRotation(
                                                       engine::nlerp(_settingsButtonIcon->rotation(), turned, share));
                                                   return false;
                                               });
}

}  // namespace UI
