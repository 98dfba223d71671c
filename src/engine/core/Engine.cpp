/*
 * Drives the life of game objects and their components. A frame runs the fixed steps, pending
 * starts, updates, routines, late updates, queued work and rendering, and then destroys what was
 * marked for it. Components are registered in one list per phase and walked by index, so a
 * destroyed one is flagged at once and its list entries are removed later by a sweep. Component
 * callbacks and system hooks go through guards that log an exception and let the frame carry on.
 * Whether an object is active is cached in flags on it and on its components, which
 * ChangeHierarchy brings up to date before it calls anything back.
 */
#include "engine/core/Engine.h"

#include "engine/core/ApplicationServices.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/EngineLog.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/core/UpdatePhases.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {

// The engine constructed last takes this over. An engine clears it on destruction only if it still
// points there, so an older one can go without disturbing a newer one.
Engine* g_current = nullptr;

// Counted in list entries, not bytes. In a list of 40, indices 0 to 23 request entries 16 to 39,
// and the last 16 steps request nothing.
constexpr std::size_t PREFETCH_AHEAD = 16;

// The callback boundary for components, inlined so the per-frame passes build no strings unless something
// throws.
template <typename F> void CallGuarded(Component& component, const char* callback, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in {} of {}: {}", callback, Engine::OwnerName(component), e.what());
    } catch (...) {
        EngineLog::Error("Exception in {} of {}: unknown exception", callback, Engine::OwnerName(component));
    }
}

// Logs a system's exception instead of passing it on, so the systems after it in the loop still
// get the same hook.
template <typename F> void CallSystem(IEngineSystem& system, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in {} of system {}: {}", hook, TypeName(typeid(system)), e.what());
    } catch (...) {
        EngineLog::Error("Exception in {} of system {}: unknown exception", hook, TypeName(typeid(system)));
    }
}

// Appends parents before their children, which ChangeHierarchy needs to compute flags from the top
// down. A with children B and D, where B has child C, gives A, B, C, D. The output is not cleared,
// so DestroyNow can gather several roots in one list.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

// An object without a parent is its own root.
GameObject& RootOf(GameObject& object) {
    Transform* t = &object.transform();
    while (t->Parent() != nullptr) {
        t = t->Parent();
    }
    return t->gameObject();
}

} // namespace

// The managers are built with a reference to an engine whose _impl is not assigned yet, so their
// constructors must not call the engine's accessors.
struct Engine::Impl {
    explicit Impl(Engine& engine) : scenes(engine), routines(engine), assets(engine), application(engine) {}

    Time time;
    SceneManager scenes;
    RoutineScheduler routines;
    AssetLoader assets;
    MainThreadQueue mainThread;
    ApplicationServices application;

    // The owning list, in order of creation. It is declared after the managers, so objects left in
    // it are destroyed before them.
    std::vector<std::shared_ptr<GameObject>> objects;
    // Every attached component in order of attachment, and the ones of each per-frame pass; destroyed ones
    // are swept at the end of the frame, so a pass can walk its list by index while callbacks add more.
    std::vector<Component*> components;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    std::vector<Component*> fixedUpdates;
    // Components enabled since the last Start pass that have not started yet.
    std::vector<Component*> starting;
    // The batch RunStarts is working through, empty between passes. As a member swapped with the
    // list above, it lets both keep their allocated storage.
    std::vector<Component*> startingNow;
    // Weak, so an object or component that is gone by the end of the frame simply fails to lock
    // and is skipped.
    std::vector<std::weak_ptr<GameObject>> pendingObjects;
    std::vector<std::weak_ptr<Component>> pendingComponents;
    // Grows by one per attachment and is not reset, so it orders components uniquely even after
    // others have been destroyed.
    std::uint64_t nextAttachOrder = 0;
    // Lets Sweep leave the component lists alone when no component was destroyed. Whoever marks a
    // component destroyed has to set it.
    bool componentsDestroyed = false;

    void Attach(Component& component) {
        component._attachOrder = nextAttachOrder++;
        // A copy of the object's flag, so the passes can decide from the component alone.
        // ChangeHierarchy keeps the two in step.
        component._objectActive = component._gameObject->_activeInHierarchy;
        components.push_back(&component);
        // The phase bits are read once, here. A bit set after attachment would not bring the
        // component into a pass.
        if (component._phases & UpdatePhases::UPDATE) {
            updates.push_back(&component);
        }
        if (component._phases & UpdatePhases::LATE_UPDATE) {
            lateUpdates.push_back(&component);
        }
        if (component._phases & UpdatePhases::FIXED_UPDATE) {
            fixedUpdates.push_back(&component);
        }
    }

    // Called wherever a component gets OnEnable: until it has started, that is the moment it needs Start.
    void QueueStart(Component& component) {
        // The queued flag keeps a component that is enabled, disabled and enabled again before the
        // next pass from being listed twice.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            starting.push_back(&component);
        }
    }

    // Components added while the pass runs join the list but wait for the next pass, as they would with a
    // copy of the list taken at its start.
    template <typename F> static void ForEach(std::vector<Component*>& list, F&& fn) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Components live wherever their objects were allocated; asking for the next ones early keeps
            // the cost per component flat when there are more of them than the caches hold.
            if (i + PREFETCH_AHEAD < count) {
                __builtin_prefetch(list[i + PREFETCH_AHEAD]);
            }
            Component& component = *list[i];
            // A callback earlier in the same walk may have destroyed this one, and it stays listed
            // until the sweep.
            if (!component._destroyed) {
                fn(component);
            }
        }
    }

    // Leaves out components that have not started. Since the fixed steps precede the starts within
    // a frame, a component started in this frame gets Update in it but its first FixedUpdate in a
    // later one.
    template <typename F> static void RunPass(std::vector<Component*>& list, F&& fn) {
        ForEach(list, [&fn](Component& c) {
            if (c._started && IsRunning(c)) {
                fn(c);
            }
        });
    }

    // Evaluated just before each call, so a component disabled by an earlier callback of the same
    // pass is already left out.
    static bool IsRunning(const Component& component) {
        return component._enabled && component._objectActive && !component._destroyed;
    }

    // Starts what was enabled since the last pass, in order of attachment, as a walk over every component
    // would: one enabled by an earlier Start in this pass starts in it too when it comes later in that
    // order and was attached before the pass began; the rest wait for the next frame.
    void RunStarts() {
        // Bounds what may still join this pass. Say it is 10 and components 3 and 7 are queued. If
        // the Start of 3 enables 2 and 5 and attaches number 10, the cursor is 4, so 5 runs
        // between 3 and 7, while 2 and 10 stay queued for the next frame.
        const std::uint64_t attachedBefore = nextAttachOrder;
        std::uint64_t cursor = 0;
        startingNow.swap(starting);
        SortByAttachment(startingNow, 0);
        for (std::size_t i = 0; i < startingNow.size(); ++i) {
            Component& c = *startingNow[i];
            // Cleared even when Start is not called below, or a component that is disabled now
            // could not be queued again later.
            c._startQueued = false;
            cursor = c._attachOrder + 1;
            // One that was disabled again waits for its next OnEnable.
            if (!c._started && c._awoken && IsRunning(c)) {
                // Set before the call, so a Start that throws is not repeated and one that toggles
                // its own component does not queue it again.
                c._started = true;
                CallGuarded(c, "Start", [&] { c.Start(); });
            }
            if (!starting.empty()) {
                TakeStillAhead(cursor, attachedBefore, i + 1);
            }
        }
        startingNow.clear();
    }

    // Moves newly queued components into the unvisited part of the batch. Only entries from next
    // onward are sorted, so those already handled keep their places and the index in RunStarts
    // stays valid.
    void TakeStillAhead(std::uint64_t cursor, std::uint64_t attachedBefore, std::size_t next) {
        const auto ahead = [&](const Component* c) {
            return c->_attachOrder >= cursor && c->_attachOrder < attachedBefore;
        };
        const std::size_t before = startingNow.size();
        std::copy_if(starting.begin(), starting.end(), std::back_inserter(startingNow), ahead);
        // Nothing qualified, so the queue has nothing to erase and the batch is still sorted.
        if (startingNow.size() == before) {
            return;
        }
        starting.erase(std::remove_if(starting.begin(), starting.end(), ahead), starting.end());
        SortByAttachment(startingNow, next);
    }

    // Attachment numbers are unique, so it does not matter that std::sort may reorder equal
    // elements.
    static void SortByAttachment(std::vector<Component*>& list, std::size_t from) {
        std::sort(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                  [](const Component* a, const Component* b) { return a->_attachOrder < b->_attachOrder; });
    }

    // remove_if keeps the survivors in their relative order, so the passes go on running in order
    // of attachment.
    static void SweepList(std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const Component* component) { return component->_destroyed; }),
                   list.end());
    }

    // Dropping an object from the list may release its last owner and run its destructor. A caller
    // that needs it afterwards must hold its own shared pointer, as DestroyNow does.
    void Sweep() {
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [](const auto& object) { return object->_destroyed; }),
                      objects.end());
        if (!componentsDestroyed) {
            return;
        }
        componentsDestroyed = false;
        for (auto* list : {&components, &updates, &lateUpdates, &fixedUpdates, &starting}) {
            SweepList(*list);
        }
    }
};

Engine::Engine() : _impl(std::make_unique<Impl>(*this)) {
    g_current = this;
}

Engine::~Engine() {
    std::vector<GameObject*> roots;
    for (const auto& object : _impl->objects) {
        if (object->transform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    // Goes first, while the systems and managers still exist, because it stops routines and tells
    // each system about each object.
    DestroyNow(roots);
    _impl->routines.Clear();
    // Quit may have shut the systems down already, and Shutdown is not called a second time.
    if (!_shutDown) {
        for (auto& system : _systems) {
            CallSystem(*system, "Shutdown", [&] { system->Shutdown(*this); });
        }
    }
    // Destroys the systems from the last added to the first, so one may still use those added
    // before it. The managers outlive them, since _impl is released only afterwards.
    while (!_systems.empty()) {
        _systems.pop_back();
    }
    _systemIndex.clear();
    _impl.reset();
    if (g_current == this) {
        g_current = nullptr;
    }
}

// Throws when there is no engine. HasCurrent is the way to ask without an exception.
Engine& Engine::Current() {
    if (g_current == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

Time& Engine::time() {
    return _impl->time;
}
SceneManager& Engine::scenes() {
    return _impl->scenes;
}
RoutineScheduler& Engine::routines() {
    return _impl->routines;
}
AssetLoader& Engine::assets() {
    return _impl->assets;
}
MainThreadQueue& Engine::mainThread() {
    return _impl->mainThread;
}
ApplicationServices& Engine::application() {
    return _impl->application;
}

GameObject& Engine::CreateObject(const std::string& name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, name);
    // A child joins its parent's scene even if another scene is active, and only a root takes the
    // active one.
    object->_sceneIndex = parent ? parent->gameObject()._sceneIndex : _impl->scenes.ActiveSceneIndex();
    _impl->objects.push_back(object);
    if (parent != nullptr) {
        object->transform().SetParent(parent, false);
    }
    // The engine keeps ownership, so the reference is good only until the object is destroyed.
    return *object;
}

// Only marks and queues. The object's active flags are untouched, so its components keep getting
// callbacks until the end of the frame. A repeated call has no effect.
void Engine::Destroy(GameObject& object) {
    if (object._destroyed || object._destroyPending) {
        return;
    }
    object._destroyPending = true;
    _impl->pendingObjects.push_back(object.weak_from_this());
}

// Defers in the same way for a single component, leaving its object and the other components in
// place.
void Engine::Destroy(Component& component) {
    if (component._destroyed || component._destroyPending) {
        return;
    }
    component._destroyPending = true;
    _impl->pendingComponents.push_back(component.weak_from_this());
}

// Works on whole trees: a call on a child marks the root and everything below it. Objects created
// under them later take over the -1 from their parent in CreateObject.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = RootOf(object);
    if (&root != &object) {
        EngineLog::Warning("DontDestroyOnLoad on child '{}' keeps its root '{}'", object.Name(), root.Name());
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* member : subtree) {
        member->_sceneIndex = -1;
    }
}

// Returns a separate list, so a caller may create objects while walking it. Destroyed objects can
// remain in the engine's list until a sweep and are filtered out here.
std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> result;
    result.reserve(_impl->objects.size());
    for (const auto& object : _impl->objects) {
        if (!object->_destroyed) {
            result.push_back(object.get());
        }
    }
    return result;
}

// A linear search that passes over inactive objects. When several share the name, the one created
// first is returned.
GameObject* Engine::FindObjectByName(const std::string& name) const {
    for (const auto& object : _impl->objects) {
        if (!object->_destroyed && object->Name() == name && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> result;
    for (const auto& object : _impl->objects) {
        if (!object->_destroyed && object->CompareTag(tag) && object->ActiveInHierarchy()) {
            result.push_back(object.get());
        }
    }
    return result;
}

GameObject* Engine::FindObjectWithTag(const std::string& tag) const {
    for (const auto& object : _impl->objects) {
        if (!object->_destroyed && object->CompareTag(tag) && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

void Engine::RunOneFrame() {
    Impl& impl = *_impl;
    impl.time.BeginFrame();
    for (auto& system : _systems) {
        CallSystem(*system, "BeginFrame", [&] { system->BeginFrame(*this); });
    }

    const int steps = impl.time.ConsumeFixedSteps();
    const double fixedDelta = impl.time.FixedDeltaTime();
    // There may be no step or several in a frame. With 2 steps the order is components, systems,
    // components, systems, so each system step sees the results of the FixedUpdate calls just
    // before it.
    for (int step = 0; step < steps; ++step) {
        Impl::RunPass(impl.fixedUpdates,
                      [](Component& c) { CallGuarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (auto& system : _systems) {
            CallSystem(*system, "FixedStep", [&] { system->FixedStep(*this, fixedDelta); });
        }
    }

    // Precedes the update pass, so a component started here also gets its first Update in this
    // frame.
    impl.RunStarts();
    Impl::RunPass(impl.updates, [](Component& c) { CallGuarded(c, "Update", [&] { c.Update(); }); });
    // Routines resume after every Update and before any LateUpdate, so late updates see what both
    // have changed.
    impl.routines.ResumeAll();
    for (auto& system : _systems) {
        CallSystem(*system, "AfterUpdate", [&] { system->AfterUpdate(*this); });
    }
    Impl::RunPass(impl.lateUpdates,
                  [](Component& c) { CallGuarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
    impl.mainThread.Drain();
    impl.assets.CompletePending();
    for (auto& system : _systems) {
        CallSystem(*system, "Render", [&] { system->Render(*this); });
    }
    // Comes after rendering, so an object marked during this frame is still there for the systems
    // to draw.
    RunEndOfFrameDestruction();
    impl.scenes.CompletePendingLoad();
    for (auto& system : _systems) {
        CallSystem(*system, "EndFrame", [&] { system->EndFrame(*this); });
    }
}

// Goes through all awoken components, including disabled ones, unlike the update passes. Objects
// are not destroyed here but in the destructor, so a system has to accept OnObjectDestroyed after
// its Shutdown.
void Engine::Quit() {
    _quitRequested = true;
    Impl::ForEach(_impl->components, [](Component& c) {
        if (c._awoken) {
            CallGuarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    });
    if (!_shutDown) {
        _shutDown = true;
        for (auto& system : _systems) {
            CallSystem(*system, "Shutdown", [&] { system->Shutdown(*this); });
        }
    }
}

// Repeating the current state does nothing, so components hear only real changes. The flag is set
// before the callbacks, which therefore read the new value from IsPaused. RunOneFrame does not
// consult it, so a caller that keeps calling it still gets full frames.
void Engine::SetPaused(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    Impl::ForEach(_impl->components, [paused](Component& c) {
        if (c._awoken) {
            CallGuarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    });
    _impl->application.NotifyPause(paused);
}

// The caller builds the owner's name up front, even when nothing throws, which is why the
// per-frame passes use CallGuarded.
void Engine::Guard(const std::string& owner, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        EngineLog::Error("Exception in {}: {}", owner, e.what());
    } catch (...) {
        EngineLog::Error("Exception in {}: unknown exception", owner);
    }
}

// An object named Door with a component whose type name is Hinge gives "Door (Hinge)". Without an
// object, the type stands alone.
std::string Engine::OwnerName(const Component& component) {
    const std::string type = TypeName(typeid(component));
    return component._gameObject ? component._gameObject->Name() + " (" + type + ")" : type;
}

// Registers the component even when its object is inactive. In that case Awake waits until
// ChangeHierarchy finds the object activated. Awake does not depend on the component being
// enabled, but OnEnable does.
void Engine::OnComponentAttached(Component& component) {
    _impl->Attach(component);
    GameObject& object = component.gameObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // Set before the call, so an activation change made inside Awake cannot run Awake again.
    component._awoken = true;
    CallGuarded(component, "Awake", [&] { component.Awake(); });
    // Awake may have disabled it or deactivated the object.
    if (component.IsActiveAndEnabled()) {
        // Queued ahead of OnEnable, so an exception there does not cost the component its Start.
        _impl->QueueStart(component);
        CallGuarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

// Expects the enabled flag to hold its new value already. A change on an inactive object can be
// ignored because ChangeHierarchy reads the flag when the object becomes active.
void Engine::OnComponentEnabledChanged(Component& component) {
    if (!component._awoken || component._destroyed || !component.gameObject().ActiveInHierarchy()) {
        return;
    }
    if (component._enabled) {
        _impl->QueueStart(component);
        CallGuarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        CallGuarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Handles changes to an object's own active flag or to its parent. Activating an object under an
// inactive parent leaves the root inactive before and after, so the function returns early without
// callbacks.
void Engine::ChangeHierarchy(GameObject& root, const std::function<void()>& change) {
    const bool rootBefore = root._activeInHierarchy;
    change();
    Transform* parent = root.transform().Parent();
    const bool rootNow = root._activeSelf && (parent == nullptr || parent->gameObject()._activeInHierarchy);
    // Below the root only the root's flag changed, so nothing there flips unless the root does.
    if (rootNow == rootBefore) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<bool> before;
    before.reserve(subtree.size());
    for (GameObject* object : subtree) {
        before.push_back(object->_activeInHierarchy);
    }
    // Parents come before their children in the walk.
    for (GameObject* object : subtree) {
        Transform* above = object->transform().Parent();
        object->_activeInHierarchy =
            object->_activeSelf && (above == nullptr || above->gameObject()._activeInHierarchy);
        for (const auto& component : object->_components) {
            component->_objectActive = object->_activeInHierarchy;
        }
    }
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        GameObject& object = *subtree[i];
        // Read again rather than remembered, because an earlier callback may have flipped the
        // object back through a nested call. It then equals the old value and there is nothing to
        // announce.
        const bool now = object.ActiveInHierarchy();
        if (object._destroyed || now == before[i]) {
            continue;
        }
        // A copy, because callbacks may add or remove components. It also keeps each one alive for
        // the loop, and one added meanwhile is handled by OnComponentAttached.
        const auto components = object._components;
        for (const auto& component : components) {
            Component& c = *component;
            if (c._destroyed) {
                continue;
            }
            if (now) {
                // True for components attached while the object was inactive, which get their
                // Awake on its first activation.
                if (!c._awoken) {
                    c._awoken = true;
                    CallGuarded(c, "Awake", [&] { c.Awake(); });
                }
                if (c.IsActiveAndEnabled()) {
                    _impl->QueueStart(c);
                    CallGuarded(c, "OnEnable", [&] { c.OnEnable(); });
                }
            } else {
                // Deactivating an object ends the routines of its components, as mainstream engines do.
                _impl->routines.StopAllRoutines(c);
                if (c._awoken && c._enabled) {
                    CallGuarded(c, "OnDisable", [&] { c.OnDisable(); });
                }
            }
        }
    }
}

// An object that becomes a root keeps the scene it had. One moved under a parent with index -1
// takes over that index with its whole subtree.
void Engine::OnParentChanged(GameObject& object) {
    Transform* parent = object.transform().Parent();
    if (parent == nullptr) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        member->_sceneIndex = parent->gameObject()._sceneIndex;
    }
}

// The roots may overlap. Given A and its child B, the walk collects A, B, B, and the second B is
// skipped because it is already flagged.
void Engine::DestroyNow(const std::vector<GameObject*>& roots) {
    Impl& impl = *_impl;
    std::vector<GameObject*> order;
    for (GameObject* root : roots) {
        if (!root->_destroyed) {
            CollectSubtree(*root, order);
        }
    }
    std::vector<std::shared_ptr<GameObject>> doomed;
    for (GameObject* object : order) {
        if (object->_destroyed) {
            continue;
        }
        // Set before any callback, so lookups no longer return the object and a Destroy call on it
        // is ignored.
        object->_destroyed = true;
        // Keeps the object alive past the sweep, which drops the engine's own pointer, until the
        // unlinking at the end.
        doomed.push_back(object->shared_from_this());
        const bool wasActive = object->ActiveInHierarchy();
        const auto components = object->_components;
        // Every component is disabled before any gets OnDestroy, so in OnDisable a component can
        // still reach its undestroyed neighbours.
        for (const auto& component : components) {
            impl.routines.StopAllRoutines(*component);
            if (wasActive && component->_awoken && component->_enabled && !component->_destroyed) {
                CallGuarded(*component, "OnDisable", [&] { component->OnDisable(); });
            }
        }
        for (const auto& component : components) {
            if (component->_awoken && !component->_destroyed) {
                CallGuarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
            component->MarkDestroyed();
            impl.componentsDestroyed = true;
        }
        // The systems are told after the component callbacks, while the object still exists in
        // memory.
        for (auto& system : _systems) {
            CallSystem(*system, "OnObjectDestroyed", [&] { system->OnObjectDestroyed(*this, *object); });
        }
    }
    impl.Sweep();
    // Unlink each destroyed root from a parent that lives on; the rest unlink in their destructors.
    for (const auto& object : doomed) {
        Transform* parent = object->transform().Parent();
        if (parent != nullptr && !parent->gameObject()._destroyed) {
            auto& siblings = parent->_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform()),
                           siblings.end());
            parent->MarkChanged();
            object->transform()._parent = nullptr;
        }
    }
}

void Engine::RunEndOfFrameDestruction() {
    Impl& impl = *_impl;
    // Callbacks run here may destroy more; keep going until nothing is pending.
    while (!impl.pendingObjects.empty() || !impl.pendingComponents.empty()) {
        // Taking the lists over leaves empty ones for callbacks to add to, so those requests are
        // handled in the next round. The clear is there because a moved-from vector has no
        // guaranteed content.
        auto components = std::move(impl.pendingComponents);
        impl.pendingComponents.clear();
        auto objects = std::move(impl.pendingObjects);
        impl.pendingObjects.clear();

        // Held until the sweep below has dropped the engine's raw pointers.
        std::vector<std::shared_ptr<Component>> removed;
        // Components go before objects. One whose object is also pending is taken off that object
        // here, so DestroyNow does not call it a second time.
        for (const auto& weak : components) {
            auto component = weak.lock();
            if (!component || component->_destroyed) {
                continue;
            }
            GameObject& object = component->gameObject();
            impl.routines.StopAllRoutines(*component);
            if (component->_awoken && component->_enabled && object.ActiveInHierarchy()) {
                CallGuarded(*component, "OnDisable", [&] { component->OnDisable(); });
            }
            if (component->_awoken) {
                CallGuarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
            component->MarkDestroyed();
            impl.componentsDestroyed = true;
            auto& list = object._components;
            list.erase(std::remove(list.begin(), list.end(), component), list.end());
            removed.push_back(std::move(component));
        }

        std::vector<GameObject*> roots;
        for (const auto& weak : objects) {
            // A callback in the loop above may already have destroyed the object, so the flag is
            // checked as well as the lock.
            if (auto object = weak.lock(); object && !object->_destroyed) {
                roots.push_back(object.get());
            }
        }
        DestroyNow(roots);
        impl.Sweep();
    }
}

} // namespace engine
