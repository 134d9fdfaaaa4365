/*
 * Runs the game's frames and carries objects from creation through their lifecycle hooks to being
 * freed. Each frame advances time, then alternates engine hooks with component starts, updates,
 * routines and delayed invocations, and frees what was destroyed just before drawing. Destruction
 * has two steps: objects and components are marked dead and get their last hooks at once, while
 * their memory stays until `freeDestroyed`, so pointers held further up the call stack remain
 * usable. Component hooks can re-enter this code, so flags are set before a hook is called and
 * conditions are checked again after it.
 */
#include "engine/core/runtime.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/exception_text.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

namespace {
// Appends the object before its descendants; `destroyTree` relies on this to run a parent's hooks
// before those of its children.
void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectTree(child->gameObject(), out);
}
}  // namespace

// Null options are replaced by an empty registry and a fixed-step clock, so `types_` and `clock_`
// are never null. The scheduler keeps references to `time_` and `log_`, which must stay declared
// before it.
Runtime::Runtime(RuntimeOptions options)
    : types_(options.types ? std::move(options.types) : std::make_shared<TypeRegistry>()),
      random_(options.seed),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<FixedStepClock>()),
      scheduler_(time_, log_) {
    log_.setEcho(options.echoLog);
    settings_ = std::make_unique<SettingsStore>(options.settingsFile, &log_, std::move(options.settingsHeader),
                                                std::move(options.settingsWriter));
    // The `Kept` kind stops this scene from becoming the active one. It is marked running by hand,
    // so components attached here come to life at once, without `startScene`.
    kept_ = &createScene("DontDestroyOnLoad", SceneKind::Kept);
    kept_->running_ = true;
}

// The order matters: the last OnDisable and OnDestroy hooks run while scenes, locals and services
// still exist, then the objects are freed, and only then do the things those hooks may use go
// away.
Runtime::~Runtime() {
    destroyAllObjects();
    freeDestroyed();
    scenes_.clear();
    self_.reset();
    // Newest first: a later local may refer to an earlier one.
    while (!locals_.empty()) locals_.pop_back();
}

// Scenes go newest first, so the kept scene, made in the constructor, goes last. Only roots are
// picked because `destroyTree` takes their descendants along.
void Runtime::destroyAllObjects() {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        Scene& scene = **it;
        // Indexed, with the size read again each time, because a hook run by `destroyTree` may add
        // objects to this scene and reallocate the list.
        for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
            SceneObject* o = scene.objects_[i].get();
            if (o && o->isAlive() && !o->parent()) destroyTree(*o);
        }
    }
}

// ---- Scenes ---------------------------------------------------------------------------------------

Scene& Runtime::createScene(std::string name, SceneKind kind) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), kind));
    Scene& scene = *scenes_.back();
    // Taken from a counter that only rises, so a later scene sorts after an earlier one in
    // `foundBefore` even when scenes between them were unloaded.
    scene.order_ = nextSceneOrder_++;
    if (kind == SceneKind::Loaded && !activeScene_) activeScene_ = &scene;
    return scene;
}

void Runtime::startScene(Scene& scene) {
    if (scene.running_ || scene.kind() == SceneKind::Templates) return;
    // Set before any Awake runs, so a component attached by one of those hooks is brought to life
    // by `onComponentAttached`.
    scene.running_ = true;
    // A snapshot, because Awake may create objects and grow the scene's list. The pointers stay
    // valid if an object is destroyed meanwhile, as freeing waits for `freeDestroyed`.
    std::vector<SceneObject*> objects;
    for (const auto& o : scene.objects_) {
        if (o) objects.push_back(o.get());
    }
    for (SceneObject* o : objects) {
        if (!o->isAlive() || !o->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Checked again for each component: an earlier hook may have destroyed or deactivated
            // the object, or already awoken this component by activating it.
            if (c.isAlive() && !c.awoken_ && o->isAlive() && o->activeInHierarchy()) awakeAndEnable(c);
        }
    }
}

void Runtime::unloadScene(Scene& scene) {
    // Every object the scene owns, not only its roots: one placed under an object of another scene
    // is freed with this scene and must not outlive it alive.
    for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
        SceneObject* o = scene.objects_[i].get();
        if (o && o->isAlive()) destroyTree(*o);
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Not in the list means the scene was already unloaded, for example by a hook run in the loop
    // above.
    if (it == scenes_.end()) return;
    // The scene is parked rather than freed, so code still running with a reference to it can
    // finish; `freeDestroyed` releases it.
    deadScenes_.push_back(std::move(*it));
    scenes_.erase(it);
    // The oldest remaining loaded scene takes over. With none left the active scene is null, and
    // `instantiate` without a parent throws.
    if (activeScene_ == &scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_) {
            if (s->kind() == SceneKind::Loaded) {
                activeScene_ = s.get();
                break;
            }
        }
    }
    destroyedThisFrame_ = true;
}

Scene* Runtime::findScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        if (s->kind() == SceneKind::Loaded) out.push_back(s.get());
    }
    return out;
}

// Moves the whole tree that contains `object`, starting from its topmost parent. Nothing happens
// if that root is already kept or belongs to a template scene.
void Runtime::keepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    Scene& from = root->scene();
    if (&from == kept_ || from.kind() == SceneKind::Templates) return;
    for (auto& slot : from.objects_) {
        SceneObject* o = slot.get();
        if (!o || (o != root && !o->transform().isChildOf(root->transform()))) continue;
        o->scene_ = kept_;
        // Slots are walked in their old order, so the moved objects keep their relative order and
        // follow those already kept: if the next order is 4, a tree of three gets 4, 5 and 6.
        o->sceneOrder_ = kept_->nextObjectOrder_++;
        // Only ownership moves, so pointers to the object stay valid. The old slot is left null,
        // which is why loops over `objects_` test for it.
        kept_->objects_.push_back(std::move(slot));
    }
    ++searchOrderVersion_;
    destroyedThisFrame_ = true;  // compacts the emptied slots at the end of the frame
}

// Compares in the order `forEachSearchedComponent` walks: by scene, then by object within the
// scene, then by place in the component list of a shared object.
bool Runtime::foundBefore(const Component& a, const Component& b) {
    const SceneObject& x = a.gameObject();
    const SceneObject& y = b.gameObject();
    if (x.scene_ != y.scene_) return x.scene_->order_ < y.scene_->order_;
    if (x.sceneOrder_ != y.sceneOrder_) return x.sceneOrder_ < y.sceneOrder_;
    for (const auto& c : x.components_) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

// ---- Objects ----------------------------------------------------------------------------------------

namespace {
// Maps each original to its copy while a tree is copied. A null answer means the original lies
// outside that tree.
class TreeRemap final : public RemapTable {
public:
    std::map<const SceneObject*, SceneObject*> objects;
    std::map<const Component*, Component*> components;
    SceneObject* mapObject(const SceneObject* original) const override {
        auto it = objects.find(original);
        return it == objects.end() ? nullptr : it->second;
    }
    Component* mapComponent(const Component* original) const override {
        auto it = components.find(original);
        return it == components.end() ? nullptr : it->second;
    }
};

// Copies depth first, filling `remap` on the way. Fields are copied as they are, so references
// still name the originals until `instantiate` remaps them. Throws on a live component whose type
// has no registered factory.
SceneObject& copyTree(const SceneObject& original, Scene& scene, SceneObject* parent, TreeRemap& remap) {
    SceneObject& copy = scene.createObject(original.name(), parent);
    copy.setLayer(original.layer());
    copy.setActive(original.activeSelf());
    const Transform& from = original.transform();
    copy.transform().setLocalPosition(from.localPosition());
    copy.transform().setLocalRotation(from.localRotation());
    copy.transform().setLocalScale(from.localScale());
    // Recorded before anything below can throw for a missing type, because `instantiate` finds the
    // partial root through this entry in order to destroy it.
    remap.objects[&original] = &copy;
    for (const auto& c : original.components()) {
        if (!c->isAlive()) continue;
        const TypeInfo* type = c->typeInfo();
        if (!type || !type->create) {
            throw std::logic_error("cannot copy " + c->describe() + ": its type is not registered");
        }
        std::unique_ptr<Component> made = type->create();
        made->setEnabled(c->enabled());
        for (const FieldInfo& f : type->fields) {
            f.type->copy(f.address(static_cast<Component*>(made.get())), f.address(const_cast<Component*>(c.get())));
        }
        remap.components[c.get()] = &copy.attach(std::move(made));
    }
    for (Transform* child : from.children()) copyTree(child->gameObject(), scene, &copy, remap);
    return copy;
}
}  // namespace

SceneObject& Runtime::instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    // The copy joins its parent's scene, or the active scene when it has no parent.
    Scene* scene = parent ? &parent->scene() : activeScene_;
    if (!scene) throw std::logic_error("instantiate: no scene is loaded");
    TreeRemap remap;
    SceneObject* root;
    {
        // Keeps Awake from running on half-built copies. The hold must end before `bringToLife`
        // below, which does nothing while one is in force.
        LifecycleHold hold(*this);
        // Copied as a root, then placed: a parent inside the original's own tree would otherwise be
        // copied along with it, again and again.
        try {
            root = &copyTree(original, *scene, nullptr, remap);
        } catch (...) {
            if (!remap.objects.empty()) destroyTree(*remap.objects.at(&original));  // no half copy stays
            throw;
        }
        if (parent) root->setParent(parent, false);
        // A separate pass after all copying, since a field on the root may refer to a child that
        // was copied later and had no entry in `remap` at that time.
        for (auto [from, to] : remap.components) {
            for (const FieldInfo& f : to->typeInfo()->fields) f.type->remap(f.address(to), remap);
        }
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    bringToLife(*root);
    return *root;
}

void Runtime::bringToLife(SceneObject& root) {
    // Under an outer hold this leaves the tree asleep, and whoever holds it must call this again
    // after letting go.
    if (root.isAlive() && root.scene().isRunning() && root.activeInHierarchy() && !lifecycleHeld()) {
        activateTree(root);
    }
}

void Runtime::destroy(SceneObject& object) {
    if (object.isAlive()) destroyTree(object);
}

namespace {

// A live component beside `c` whose registered type needs `c` and nothing else there meets the need.
const Component* dependentOn(const Component& c) {
    const auto& beside = c.gameObject().components();
    for (const auto& d : beside) {
        if (d.get() == &c || !d->isAlive() || !d->typeInfo()) continue;
        for (const RequiredComponent& needed : d->typeInfo()->requiredComponents) {
            if (!needed.isMetBy(c)) continue;
            // If `c` and another live component both meet the need, `c` may go; if `c` alone meets
            // it, `d` is returned as the dependent.
            const bool metElsewhere = std::any_of(beside.begin(), beside.end(), [&](const auto& other) {
                return other.get() != &c && other->isAlive() && needed.isMetBy(*other);
            });
            if (!metElsewhere) return d.get();
        }
    }
    return nullptr;
}

}  // namespace

void Runtime::destroy(Component& component) {
    if (!component.isAlive()) return;
    // What needs it keeps pointers to it: it goes with its object or after its dependents, not before.
    if (const Component* dependent = dependentOn(component)) {
        log_.error("Cannot destroy " + component.describe() + ": " + dependent->typeName() +
                   " on the same object needs it (destroy that first, or the whole object)");
        return;
    }
    destroyComponent(component);
}

// Works in full passes over the tree: everything is marked dead before the first hook runs, and
// every OnDisable comes before the first OnDestroy. A hook that destroys part of the same tree
// again finds it dead and does nothing.
void Runtime::destroyTree(SceneObject& object) {
    std::vector<SceneObject*> tree;
    collectTree(object, tree);
    std::vector<Component*> components;
    for (SceneObject* o : tree) {
        o->markDestroyed();
        for (auto& c : o->components_) {
            if (c->isAlive()) components.push_back(c.get());
        }
    }
    for (Component* c : components) {
        c->markDestroyed();
        // Routines and delayed invocations end before the hooks run, so none of them can act on a
        // dead component later.
        scheduler_.stopAllOwnedBy(c);
        cancelInvokes(*c);
    }
    for (Component* c : components) callDisable(*c);
    for (Component* c : components) {
        // A component that never had Awake gets no OnDestroy either.
        if (c->awoken_) callHook(*c, &Component::OnDestroy, "OnDestroy");
    }
    destroyedThisFrame_ = true;
}

void Runtime::destroyComponent(Component& c) {
    c.markDestroyed();
    scheduler_.stopAllOwnedBy(&c);
    cancelInvokes(c);
    callDisable(c);
    if (c.awoken_) callHook(c, &Component::OnDestroy, "OnDestroy");
    destroyedThisFrame_ = true;
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void Runtime::callHook(Component& c, void (Component::*hook)(), const char* name) {
    // An exception ends only this hook. It is logged under the component and hook name, and the
    // surrounding pass goes on with the next component.
    try {
        (c.*hook)();
    } catch (...) {
        reportException(c.describe() + "." + name, std::current_exception());
    }
}

void Runtime::awakeAndEnable(Component& c) {
    // Set before Awake, so a hook that activates its own object again cannot awake this component
    // twice. The order number is also its key in `ticking_`.
    c.awoken_ = true;
    c.awakeOrder_ = nextAwakeOrder_++;
    callHook(c, &Component::Awake, "Awake");
    // Awake may have destroyed or disabled the component, or deactivated its object; OnEnable is
    // then left out.
    if (c.isAlive() && c.enabled_ && c.object_->isAlive() && c.object_->activeInHierarchy()) callEnable(c);
}

// `enableCalled_` pairs this with `callDisable`: repeated calls do nothing, and OnDisable runs
// only after a matching OnEnable.
void Runtime::callEnable(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    // Joined before the hook, so an OnEnable that disables its own component finds the entry there
    // to remove.
    if (c.ticks_) ticking_.add(c, c.awakeOrder_);
    callHook(c, &Component::OnEnable, "OnEnable");
    // Start is queued at most once at a time. A component disabled again before its turn stays
    // queued, and `runStarts` drops it.
    if (!c.started_ && !c.startQueued_ && c.isAlive()) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void Runtime::callDisable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.ticks_) ticking_.remove(c.awakeOrder_);
    callHook(c, &Component::OnDisable, "OnDisable");
}

// Brings a tree to life parent first. Children that are themselves inactive are skipped with
// everything below them.
void Runtime::activateTree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.isAlive() || !object.activeInHierarchy()) continue;
        if (!c.awoken_) awakeAndEnable(c);
        else if (c.enabled_) callEnable(c);
    }
    // Copied because hooks on the way down may add, remove or move children.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        SceneObject& o = child->gameObject();
        if (o.isAlive() && o.activeSelf()) activateTree(o);
    }
}

void Runtime::deactivateTree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.isAlive() || !c.awoken_) continue;
        callDisable(c);
        // Kept outside `callDisable`, so routines of components that were already disabled stop as
        // well. Delayed invocations are not cancelled here; `runInvokes` discards those that fall
        // due while the object is inactive.
        scheduler_.stopAllOwnedBy(&c);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        SceneObject& o = child->gameObject();
        if (o.isAlive() && o.activeSelf()) deactivateTree(o);
    }
}

void Runtime::onComponentAttached(Component& c) {
    SceneObject& o = c.gameObject();
    // Otherwise the component stays asleep until `startScene`, `bringToLife` or an activation
    // reaches it.
    if (o.isAlive() && o.scene().isRunning() && o.activeInHierarchy() && !lifecycleHeld()) awakeAndEnable(c);
}

// ---- Frames ------------------------------------------------------------------------------------------

void Runtime::runFrame() {
    // Time moves first, so every wait and due time in this frame is compared with the same clock
    // reading.
    time_.advance(clock_->tick());
    input_.beginFrame();
    runHooks(Phase::PlatformEvents);
    runStarts();
    runHooks(Phase::Physics);
    // Run a second time because physics hooks may enable components, whose Start has to come
    // before their first Update.
    runStarts();
    runUpdates();
    scheduler_.tick();
    runInvokes();
    runHooks(Phase::Tweens);
    // Objects destroyed up to here are gone before Draw; those destroyed by Draw or EndOfFrame
    // hooks stay in memory until this point in the next frame.
    freeDestroyed();
    runHooks(Phase::Draw);
    runHooks(Phase::EndOfFrame);
}

void Runtime::runStarts() {
    // Starts may bring new components to life; they start in this same pass.
    while (!pendingStarts_.empty()) {
        // Swapped so that Starts can append to `pendingStarts_` while this list is being walked.
        // Both vectors keep their capacity for later frames.
        startsRunning_.swap(pendingStarts_);
        for (const Ref<Component>& ref : startsRunning_) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when enabled
            c->started_ = true;
            callHook(*c, &Component::Start, "Start");
        }
        startsRunning_.clear();
    }
}

void Runtime::runUpdates() {
    // Components awoken during the pass wait for the next frame.
    ticking_.run(nextAwakeOrder_, [this](Component& c) {
        // `started_` holds back a component enabled during this pass whose Start is still queued.
        if (c.started_ && c.enabled_ && c.object_->activeInHierarchy()) callHook(c, &Component::Update, "Update");
    });
}

void Runtime::invokeLater(Component& target, const OperationInfo& operation, float seconds) {
    // Only a pointer to `operation` is stored, so it must outlive the invocation.
    invocations_.push_back({Ref<Component>(&target), &operation, time_.time() + double(seconds), nextInvocationSerial_++});
}

void Runtime::cancelInvokes(const Component& target) {
    // Compares the raw pointer because callers mark the component destroyed first, after which the
    // reference reads as empty.
    std::erase_if(invocations_, [&](const Invocation& i) { return i.target.rawPointer() == &target; });
}

void Runtime::runInvokes() {
    // Invocations scheduled by the calls below wait for the next frame, even without a delay, so
    // an operation that invokes itself cannot hold the frame forever.
    const std::uint64_t scheduledBefore = nextInvocationSerial_;
    for (std::size_t i = 0; i < invocations_.size();) {
        if (time_.time() < invocations_[i].due || invocations_[i].serial >= scheduledBefore) {
            ++i;
            continue;
        }
        // Copied out and erased before the call, so the operation may schedule or cancel
        // invocations without touching the entry in use.
        const Invocation due = invocations_[i];
        invocations_.erase(invocations_.begin() + std::ptrdiff_t(i));
        Component* c = due.target.get();
        // An invocation due on an inactive object is dropped, not postponed.
        if (!c || !c->object_->activeInHierarchy()) continue;
        try {
            due.operation->invoke(*c, BoundArgument{});
        } catch (...) {
            reportException(c->describe() + "." + due.operation->name, std::current_exception());
        }
        // Starting over cannot loop forever, since each call has removed one entry from the
        // limited set with older serials.
        i = 0;  // the call may have added or cancelled invocations
    }
}

void Runtime::freeDestroyed() {
    if (!destroyedThisFrame_) return;
    destroyedThisFrame_ = false;
    std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r; });
    for (const auto& scene : scenes_) {
        // Drops both dead objects and the null slots left by `keepAcrossScenes`; the loop below
        // may then use each remaining object without a null test.
        std::erase_if(scene->objects_, [](const auto& o) { return !o || !o->isAlive(); });
        for (const auto& o : scene->objects_) {
            std::erase_if(o->components_, [](const auto& c) { return !c->isAlive(); });
        }
    }
    deadScenes_.clear();
}

ScopedHandle Runtime::addHook(Phase phase, int order, std::string name, Hook hook) {
    HookEntry entry{nextHookId_++, phase, order, std::move(name), std::move(hook)};
    // Read now, because `entry` is moved away before the handle is made.
    const int id = entry.id;
    // Inserting now would move the hook being called and shift the pass.
    if (hookPasses_ > 0) addedHooks_.push_back(std::move(entry));
    else insertHook(std::move(entry));
    return ScopedHandle(self_, &unhook, std::uint64_t(id));
}

void Runtime::unhook(void* runtime, std::uint64_t id) { static_cast<Runtime*>(runtime)->removeHook(int(id)); }

void Runtime::insertHook(HookEntry entry) {
    // `upper_bound` puts an entry after its equals: among orders 0, 10 and 10 of one phase, a new
    // 10 goes last and a new 5 goes right after the 0.
    const auto after = std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const HookEntry& a, const HookEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(after, std::move(entry));
}

void Runtime::removeHook(int id) {
    // A waiting hook is not being called by any pass, so it can be erased at any time.
    std::erase_if(addedHooks_, [id](const HookEntry& h) { return h.id == id; });
    if (hookPasses_ == 0) {
        std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
        return;
    }
    // Only marked while hooks run: erasing would shift the pass past a hook, or free the one
    // being called when it removes itself.
    for (HookEntry& h : hooks_) {
        if (h.id == id) h.removed = hooksRemoved_ = true;
    }
}

void Runtime::runHooks(Phase phase) {
    // A count rather than a flag, because a hook may start another pass; only the outermost one
    // may change `hooks_` when it ends.
    ++hookPasses_;
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        HookEntry& entry = hooks_[i];
        if (entry.phase != phase || entry.removed) continue;
        try {
            entry.hook();
        } catch (...) {
            reportException("the engine hook '" + entry.name + "'", std::current_exception());
        }
    }
    if (--hookPasses_ > 0) return;
    if (hooksRemoved_) {
        hooksRemoved_ = false;
        std::erase_if(hooks_, [](const HookEntry& h) { return h.removed; });
    }
    // Inserted one by one in the order they were added, which keeps that order among hooks of
    // equal phase and order.
    for (HookEntry& entry : addedHooks_) insertHook(std::move(entry));
    addedHooks_.clear();
}

void Runtime::reportException(std::string_view where, std::exception_ptr error) {
    log_.error("Exception in " + std::string(where) + ": " + describeException(error));
}

}  // namespace engine
