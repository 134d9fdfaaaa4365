#pragma once
// The end of a run on screen: the panel comes a short beat after the death — while the fish
// tumbles to the sand, and so late that a tap meant for the fish cannot press restart — and offers
// the revive button once per run, only while a rewarded video is ready. Without it the card is
// shorter by the revive's room, so no hole is left where the button stood.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menus/canvas_toggler.hpp"
#include "game/menus/toggle_revive_button.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class GameOverPanel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GameOverPanel>& t);

    // Shows the panel after the beat.
    void Show();
    // The run goes on after a watched video: the panel goes, and this run has had its revive.
    void Revived();
    // A skipped video spends the revive too: only restart is left.
    void ReviveSkipped();
    // A fresh run: the panel goes and the revive is on offer again.
    void Restarted();

    // For tools: whether the panel is up, and the revive button's object.
    bool shown() const { return _shown; }
    engine::SceneObject* reviveButton() const { return _reviveButton ? &_reviveButton->gameObject() : nullptr; }

protected:
    void Awake() override;

private:
    engine::Routine ShowingPanel();
    void hide();
    void offerRevive();
    void fitCard();

    engine::Ref<CanvasToggler> _canvas;
    engine::Ref<ToggleReviveButton> _reviveButton;
    engine::Ref<engine::RectTransform> _card;
    // Interface units: the revive button's height and its gap to the next button.
    float _reviveRoom = 0;
    float _showAfterSeconds = 0;
    float _cardHeight = 0;  // as the scene made it, with the revive
    bool _reviveUsed = false;
    bool _shown = false;
    engine::RoutineHandle _showCo;
};

}  // namespace UI
