#include "game/menus/radial_loading.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/material_catalog.hpp"

namespace UI {

namespace {

constexpr float kStartRotation = -3.14f;

// The reverse flag that makes a step of `rate` head down (or up): a negative rate runs the other
// way, so the flag alone does not say where the value goes.
bool reverseToHead(bool down, float rate) { return down == (rate >= 0); }

// Back by whole spans into [min, max) for a rotation that never turns; nothing to wrap into when
// the bounds leave no room.
float wrapped(float value, float min, float max) {
    const float span = max - min;
    if (!(span > 0) || (value < max && value >= min)) return value;
    float inside = std::fmod(value - min, span);
    if (inside < 0) inside += span;
    return min + inside;
}

// At a bound not visited since the other one, points `reverse` back inside: downward at the upper
// bound, upward at the lower. True when it did.
bool turnAtBounds(float value, float min, float max, float rate, bool& reachMin, bool& reachMax, bool& reverse) {
    bool turned = false;
    if (value >= max && !reachMax) {
        reachMax = true;
        reachMin = false;
        reverse = reverseToHead(true, rate);
        turned = true;
    }
    if (value <= min && !reachMin) {
        reachMin = true;
        reachMax = false;
        reverse = reverseToHead(false, rate);
        turned = true;
    }
    return turned;
}

}  // namespace

void RadialLoading::Reflect(engine::TypeBuilder<RadialLoading>& t) {
    t.field<&RadialLoading::_radialMat>("_radialMat")
        .field<&RadialLoading::_startFillValue>("_startFillValue")
        .field<&RadialLoading::_rotationSpeedValue>("_rotationSpeedValue")
        .field<&RadialLoading::_fillRateValue>("_fillRateValue")
        .field<&RadialLoading::_maxfill>("_maxfill")
        .field<&RadialLoading::_minfill>("_minfill")
        .field<&RadialLoading::_maxRot>("_maxRot")
        .field<&RadialLoading::_minRot>("_minRot")
        .field<&RadialLoading::_changeFillValue>("_changeFillValue")
        .field<&RadialLoading::_changeRotation>("_changeRotation")
        .field<&RadialLoading::_doReverseRotation>("_doReverseRotation")
        .field<&RadialLoading::_doReverseFill>("_doReverseFill")
        .op<&RadialLoading::PlayRadialLoading>("PlayRadialLoading")
        .op<&RadialLoading::StopRadialLoading>("StopRadialLoading");
}

const RadialLoading::PropertyIds& RadialLoading::ids() {
    if (ids_.fill == 0) {
        engine::MaterialCatalog& catalog = engine::MaterialCatalog::of(runtime());
        ids_ = {catalog.propertyId("_Fill"), catalog.propertyId("_Rotate"), catalog.propertyId("_Reverse")};
    }
    return ids_;
}

void RadialLoading::OnEnable() {
    if (checkReference(_radialMat, "_radialMat")) PlayRadialLoading();
}

void RadialLoading::OnDisable() { StopRadialLoading(); }

void RadialLoading::PlayRadialLoading() {
    if (!_radialMat) return;
    _radialMat->setFloat(ids().rotate, kStartRotation);
    _radialMat->setFloat(ids().fill, _startFillValue);
    if (_radialLoadingCo) stopRoutine(_radialLoadingCo);
    startRoutine(_radialLoadingCo, RadialLoadingAnim());
}

void RadialLoading::StopRadialLoading() {
    if (_radialLoadingCo) stopRoutine(_radialLoadingCo);
    if (!_radialMat) return;
    _radialMat->setFloat(ids().rotate, kStartRotation);
    _radialMat->setFloat(ids().fill, 0);
}

engine::Routine RadialLoading::RadialLoadingAnim() {
    while (true) {
        ChangeRotation();
        ChangeFillRate();
        co_await engine::NextFrame{};
    }
}

void RadialLoading::ChangeRotation() {
    if (!_changeRotation) return;
    float rotation = _radialMat->getFloat(ids().rotate);
    if (_doReverseRotation) {
        turnAtBounds(rotation, _minRot, _maxRot, _rotationSpeedValue, _reachMinRot, _reachMaxRot, _reverseRot);
    } else {
        rotation = wrapped(rotation, _minRot, _maxRot);
    }
    const float step = runtime().time().deltaTime() * _rotationSpeedValue;
    _rotationSpeed = _reverseRot ? -step : step;
    _radialMat->setFloat(ids().rotate, rotation + _rotationSpeed);
}

void RadialLoading::ChangeFillRate() {
    if (!_changeFillValue) return;
    const float fill = _radialMat->getFloat(ids().fill);
    if (turnAtBounds(fill, _minfill, _maxfill, _fillRateValue, _reachMinFill, _reachMaxFill, _reverseFill) && _doReverseFill) {
        _radialMat->setInt(ids().reverse, _reverseFill ? 1 : 0);
    }
    const float step = runtime().time().deltaTime() * _fillRateValue;
    _fillRate = _reverseFill ? -step : step;
    _radialMat->setFloat(ids().fill, fill + _fillRate);
}

}  // namespace UI
