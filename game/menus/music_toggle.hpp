#pragma once
// The game's sound switch. It starts from the stored "MusicToggle" (absent reads as on), shows an
// on or off icon, stores every switch as 1 or 0 and announces every state, the stored one included,
// through OnMusicToggled, which the audio manager follows for effects and music together.

#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "game/menus/toggle.hpp"

namespace UI {

class MusicToggle : public Toggle {
public:
    static void Reflect(engine::TypeBuilder<MusicToggle>& t);

    // Raised with the sound state: true means sound on.
    static engine::EventSink<bool> OnMusicToggled(engine::Runtime& runtime);

    // Flips, tells the listeners (and through them OnMusicToggled), then shows and stores the state.
    void OnToggle() override;
    void MusicToggled(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend struct engine::EventProbe<MusicToggle>;
    struct Events {
        engine::Event<bool> musicToggled;
    };

    void showIcon();

    engine::Ref<engine::Image> _toggleIcon;
    std::shared_ptr<engine::Sprite> _onToggleOnSprite;
    std::shared_ptr<engine::Sprite> _onToggleOffSprite;
};

}  // namespace UI
