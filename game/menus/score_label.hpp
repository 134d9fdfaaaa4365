#pragma once
// The common part of the score displays: a text label rewritten from one of the score manager's
// events, followed only while enabled.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/ui/text.hpp"

namespace UI {

class ScoreLabel : public engine::Component {
protected:
    using Source = engine::EventSink<int> (*)(engine::Runtime&);
    explicit ScoreLabel(Source source) : _source(source) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateScoreField(int score) = 0;

    engine::Ref<engine::Text> _text;

private:
    Source _source;
    engine::ScopedHandle _whileEnabled;
};

}  // namespace UI
