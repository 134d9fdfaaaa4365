#pragma once
// The developer's way into the notification test panel: F2 shows and hides it on desktop, and a
// run in developer mode (reefrun --dev) starts with it shown.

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

private:
    struct Mode {
        bool on = false;
    };

    engine::Ref<engine::SceneObject> _overlay;
};

}  // namespace Notifications
