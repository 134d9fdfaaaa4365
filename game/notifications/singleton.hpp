#pragma once
// Base of a component class with one live instance per runtime. The first one created (or the
// first one found by Instance, even before its own creation step) is the instance and its scene
// object is kept across scene changes; a later one takes its own scene object away.

#include "engine/core/component.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/single_instance.hpp"

namespace Notifications {

template <class T>
class Singleton : public engine::Component {
public:
    // The registered instance; when it is gone, the first live T on the active objects of the
    // loaded scenes becomes it. Null when there is none.
    static T* Instance(engine::Runtime& runtime) {
        if (T* registered = engine::SingleInstance<T>::get(runtime)) return registered;
        if (T* found = runtime.findObjectOfType<T>()) engine::SingleInstance<T>::claim(*found);
        return engine::SingleInstance<T>::get(runtime);
    }

    void Awake() override {
        if (!engine::SingleInstance<T>::claim(static_cast<T&>(*this))) {
            runtime().destroy(gameObject());
            return;
        }
        runtime().keepAcrossScenes(gameObject());
    }
};

}  // namespace Notifications
