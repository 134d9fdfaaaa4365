#pragma once
// Animates a radial loading indicator through three properties of its material, every frame while
// enabled: "_Fill" sweeps between its bounds, "_Rotate" advances (and with _doReverseRotation swings
// between its bounds, otherwise wraps round them), and with _doReverseFill "_Reverse" follows the
// fill's direction. Reaching a bound always turns a value back inside, so both stay bounded.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/material.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class RadialLoading : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RadialLoading>& t);

    // Restarts from the start values, going on in the directions the last play left.
    void PlayRadialLoading();
    void StopRadialLoading();
    engine::Routine RadialLoadingAnim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PropertyIds {
        int fill = 0, rotate = 0, reverse = 0;
    };
    // Looked up in the runtime's material catalog on first use.
    const PropertyIds& ids();
    void ChangeRotation();
    void ChangeFillRate();

    std::shared_ptr<engine::Material> _radialMat;
    float _startFillValue = 0;
    float _rotationSpeedValue = 0;
    float _fillRateValue = 0;
    float _maxfill = 0;
    float _minfill = 0;
    float _maxRot = 0;
    float _minRot = 0;
    bool _changeFillValue = false;
    bool _changeRotation = false;
    bool _doReverseRotation = false;
    bool _doReverseFill = false;

    PropertyIds ids_;
    engine::RoutineHandle _radialLoadingCo;
    float _rotationSpeed = 0;
    float _fillRate = 0;
    bool _reverseRot = false;
    bool _reachMaxRot = false;
    bool _reachMinRot = false;
    bool _reverseFill = false;
    bool _reachMaxFill = false;
    bool _reachMinFill = false;
};

}  // namespace UI
