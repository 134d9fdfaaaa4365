#pragma once
// The developer's way into the notification test panel: F2 shows and hides it on desktop, and a
// run in developer mode (reefrun --dev) starts with it shown. While it shows, game time stands
// still, so a run waits under it and goes on when it closes.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Runtime;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class DeveloperOverlay final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DeveloperOverlay>& t);

    // Set before the scene loads.
    static void EnableDeveloperMode(engine::Runtime& runtime);
    static bool DeveloperMode(engine::Runtime& runtime);

    void ToggleOverlay();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Mode {
        bool on = false;
    };

    void holdTime(bool hold);

    engine::Ref<engine::SceneObject> _overlay;
    bool _holdingTime = false;
};

}  // namespace Notifications
