/*
 * Runs the lifecycle of game objects and their components. The world owns the objects, while the
 * behaviour lists and the start queue hold plain pointers to components, so destruction first
 * marks things dead and Compact removes the pointers before the memory goes. A component passes
 * through Activate (Awake, OnEnable) and RunStarts (Start) before it gets frame hooks. A frame
 * sets the clock, loads a pending scene, runs the fixed steps and then the updates, and destroys
 * what was queued after rendering. Callbacks may create or destroy more, so queues are moved aside
 * before they are walked.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
World* gCurrent = nullptr;

// Lower execution order comes first; equal orders fall back to the smaller instanceId, so the
// result does not depend on where the components stood in the list.
bool ByOrder(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->instanceId() < b->instanceId();
}

// Depth first, with each parent before its children, so DestroyNow reaches a parent's components
// before those of its children.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

World::World() : previous_(gCurrent) {
    gCurrent = this;
}

// Clear runs while the systems still exist, because it calls their hooks, and while this world is
// still current, so the free functions below reach it from OnDestroy.
World::~World() {
    Clear();
    // Systems go in reverse order: the last added may rely on the ones before (audio on the window).
    systemsByType_.clear();
    while (!systems_.empty()) systems_.pop_back();
    if (gCurrent == this) gCurrent = previous_;
}

World* World::Current() {
    return gCurrent;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

// frameHooks_ is read once here, so it must be set before this call. Sorting waits for the next
// walk, so adding many components costs one sort.
void World::Register(Component* c) {
    behaviours_.push_back(c);
    if (c->frameHooks_) frameBehaviours_.push_back(c);
    behavioursDirty_ = true;
}

void World::Activate(Component* c) {
    if (!c->IsAlive()) return;
    // Each flag is set before its callback, so an Activate reached from inside Awake or OnEnable
    // does not run it twice.
    if (!c->awakened_) {
        c->awakened_ = true;
        c->Awake();
    }
    // IsAlive is asked again because Awake may have destroyed the component, just as it may have
    // disabled it.
    if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    // Queued even when OnEnable did not run; RunStarts then drops the component, and a later
    // Activate queues it again.
    if (!c->started_) QueueStart(c);
}

// Acts only after an OnEnable, so the two calls stay in pairs and a second Deactivate does
// nothing.
void World::Deactivate(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    c->OnDisable();
}

void World::QueueStart(Component* c) {
    if (c->inStartQueue_ || c->started_) return;
    c->inStartQueue_ = true;
    startQueue_.push_back(c);
}

// Start may queue further components, so batches run until the queue stays empty, each sorted on
// its own. inStartQueue_ is cleared before the checks so that a component passed over while
// disabled can be queued again.
void World::RunStarts() {
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        std::stable_sort(batch.begin(), batch.end(), ByOrder);
        for (Component* c : batch) {
            c->inStartQueue_ = false;
            if (c->started_ || !c->IsAlive() || !c->enabledCalled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::SortBehaviours() {
    if (!behavioursDirty_) return;
    std::stable_sort(behaviours_.begin(), behaviours_.end(), ByOrder);
    std::stable_sort(frameBehaviours_.begin(), frameBehaviours_.end(), ByOrder);
    behavioursDirty_ = false;
}

template <class Fn>
void World::ForEachBehaviour(uint8_t frameHook, Fn&& fn) {
    SortBehaviours();
    // Components added during the walk are appended and wait for their Start; none is removed
    // before the end of the frame, so the pointers stay valid.
    const std::vector<Component*>& list = frameHook ? frameBehaviours_ : behaviours_;
    // The count is fixed before the walk and elements are read by index, since a callback may add
    // a component and make the vector move its storage.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (frameHook && !(c->frameHooks_ & frameHook)) continue;
        if (c->started_ && c->enabledCalled_ && c->IsAlive()) fn(c);
    }
}

void World::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    object->life()->destroying = true;
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->life()->destroying = true;
    destroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        LogWarning("DontDestroyOnLoad only keeps root objects: " + object->name());
        return;
    }
    persistent_.insert(object);
}

bool World::IsPersistent(const GameObject* object) const {
    return persistent_.count(object) > 0;
}

GameObject* World::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// OnDestroy is skipped when Awake never ran. Routines and timers stop after OnDestroy, which also
// ends those it started. The memory stays until Compact.
void World::DestroyComponentNow(Component* c) {
    Deactivate(c);
    if (c->awakened_) c->OnDestroy();
    routines_.StopAll(c);
    timers_.Cancel(c);
    c->life()->alive = false;
}

// Works in passes over the subtree: the OnDisable calls, then the OnDestroy calls, and only then
// the dead marks, so no component here is marked dead while another still has its OnDestroy to
// run. The caller must run Compact afterwards to free the memory.
void World::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        go->life()->destroying = true;
        for (auto& c : go->components_) {
            if (!c->life()->alive) continue;
            Deactivate(c.get());
        }
    }
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            if (!c->life()->alive) continue;
            if (c->awakened_) c->OnDestroy();
            routines_.StopAll(c.get());
            timers_.Cancel(c.get());
        }
        for (auto& s : systems_) s->OnObjectDestroyed(go);
        tweens_.Cancel(go);
    }
    // Detached so that a surviving parent does not keep a child whose memory Compact frees.
    object->transform().DetachFromParent();
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) c->life()->alive = false;
        go->life()->alive = false;
        // persistent_ holds bare addresses; one left behind could match a new object placed at the
        // same address.
        persistent_.erase(go);
    }
}

void World::FlushDestroyed() {
    bool any = false;
    // OnDisable and OnDestroy may call Destroy again, so both queues are drained until neither
    // gains anything.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps)
            if (Component* c = ref.get()) {
                DestroyComponentNow(c);
                any = true;
            }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // An object may be dead already, when its parent was destroyed earlier in the batch.
        for (auto& ref : objs)
            if (GameObject* go = ref.get(); go && go->life()->alive) {
                DestroyNow(go);
                any = true;
            }
    }
    if (any) Compact();
}

void World::Compact() {
    // Drop every pointer to a dead component before the memory goes.
    auto dead = [](const Component* c) { return !c->life()->alive; };
    std::erase_if(behaviours_, dead);
    std::erase_if(frameBehaviours_, dead);
    std::erase_if(startQueue_, dead);
    // Only live objects need this; a dead one takes its components with it when objects_ is
    // trimmed below.
    for (auto& o : objects_)
        if (o->life()->alive)
            std::erase_if(o->components_,
                          [](const std::unique_ptr<Component>& c) { return !c->life()->alive; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->life()->alive; });
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

// A later call before the load replaces the scene name but keeps the earlier operations: after
// requests for A and then B, only B is built and A's operation stays not done.
std::shared_ptr<AsyncOperation> World::LoadScene(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    pendingScene_ = std::move(name);
    pendingOps_.push_back(op);
    return op;
}

// Each batch wakes in execution order. Awake may add components, which form the next batch, and
// may destroy or deactivate ones still waiting, hence the second check before Activate.
void World::DrainPendingAwakes() {
    while (!pendingAwake_.empty()) {
        auto batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        std::vector<Component*> live;
        for (auto& r : batch)
            if (Component* c = r.get(); c && c->IsAlive()) live.push_back(c);
        std::stable_sort(live.begin(), live.end(), ByOrder);
        for (Component* c : live)
            if (c->IsAlive() && c->gameObject_->activeInHierarchy()) Activate(c);
    }
}

// Only the outermost call wakes the waiting components: a builder that calls Build again raises
// building_ to 2, and the return to 1 starts nothing.
void World::Build(const SceneBuilder& builder) {
    ++building_;
    builder(*this);
    --building_;
    if (building_ == 0) {
        ++building_;  // components made by Awake or OnEnable join the same ordered pass
        DrainPendingAwakes();
        --building_;
    }
}

void World::BuildNow(std::string name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        LogError("scene not found: " + name);
        return;
    }
    // Set before Build so that Awake already sees the new name.
    activeScene_ = name;
    Build(it->second);
    sceneLoaded_.Invoke(activeScene_);
}

void World::DoSceneLoad() {
    if (pendingScene_.empty()) return;
    // The request is taken out first, so a LoadScene made by a callback during this load is kept
    // for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto ops = std::move(pendingOps_);
    pendingOps_.clear();
    if (!HasScene(name)) {
        LogError("scene not found: " + name);
        return;
    }
    for (auto& s : systems_) s->OnSceneUnload();
    for (GameObject* root : Roots())
        if (!IsPersistent(root)) DestroyNow(root);
    // FlushDestroyed compacts only if it destroyed something queued, so Compact is also called
    // directly for the roots destroyed above.
    FlushDestroyed();
    Compact();
    // A sped-up or paused game never carries its time scale into the next scene.
    clock_.timeScale = 1;
    clock_.paused = false;
    fixedAccumulator_ = 0;
    BuildNow(name);
    for (auto& op : ops)
        if (op->sceneName == name) op->isDone = true;
}

void World::FrameBeforeRender(float frameSeconds) {
    Clock& c = clock_;
    ++c.frameCount;
    c.unscaledDeltaTime = frameSeconds;
    // The cap applies after scaling: with a maximum of 0.1, a 0.5 second frame at scale 1 advances
    // the game by 0.1, while unscaledTime still gains 0.5.
    c.deltaTime = c.paused ? 0.0f : std::min(frameSeconds * c.timeScale, c.maximumDeltaTime);
    c.time += c.deltaTime;
    c.unscaledTime += frameSeconds;

    DoSceneLoad();
    for (auto& s : systems_) s->OnFrameStart();
    RunStarts();

    fixedAccumulator_ += c.deltaTime;
    const float frameDelta = c.deltaTime;
    int steps = 0;
    // With a maximum of 0.25 and a step of 0.1 this gives 2 + 1 = 3 steps at most.
    const int maxSteps = static_cast<int>(c.maximumDeltaTime / c.fixedDeltaTime) + 1;
    // The small margin lets a sum that rounding left just short still count as a step. With 0.05
    // stored and a step of 0.02, two steps run and 0.01 carries over.
    while (fixedAccumulator_ + 1e-7 >= c.fixedDeltaTime && steps < maxSteps) {
        fixedAccumulator_ -= c.fixedDeltaTime;
        ++steps;
        c.inFixedStep = true;
        // During a step deltaTime holds the step length, so FixedUpdate code can read it as usual;
        // the frame's value is put back afterwards.
        c.deltaTime = c.fixedDeltaTime;
        ForEachBehaviour(Component::kFixedUpdate, [](Component* comp) { comp->FixedUpdate(); });
        for (auto& s : systems_) s->OnFixedStep(c.fixedDeltaTime);
        c.inFixedStep = false;
        c.deltaTime = frameDelta;
        // Starts what the step created, so it can join the next step's FixedUpdate.
        RunStarts();
    }
    // At the limit the remaining time is dropped, so one slow frame does not leave a backlog for
    // the next.
    if (steps == maxSteps) fixedAccumulator_ = 0;

    RunStarts();
    ForEachBehaviour(Component::kUpdate, [](Component* comp) { comp->Update(); });
    routines_.Tick();
    // Timers follow scaled time, which stands still while paused; tweens get both deltas.
    timers_.Tick(c.time);
    tweens_.Tick(c.deltaTime, c.unscaledDeltaTime);
    ForEachBehaviour(Component::kLateUpdate, [](Component* comp) { comp->LateUpdate(); });
}

// Runs after rendering, so an object destroyed in Update is still in memory while the systems
// draw.
void World::FrameAfterRender() {
    FlushDestroyed();
}

void World::Frame(float frameSeconds) {
    FrameBeforeRender(frameSeconds);
    for (auto& s : systems_) s->OnRender();
    FrameAfterRender();
}

// Hook 0 turns the filter off and walks the full list; components not started or not enabled are
// still passed over.
void World::SendApplicationPause(bool paused) {
    ForEachBehaviour(0, [paused](Component* comp) { comp->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachBehaviour(0, [focused](Component* comp) { comp->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachBehaviour(0, [](Component* comp) { comp->OnApplicationQuit(); });
}

// Unlike DoSceneLoad, this destroys persistent roots too.
void World::Clear() {
    for (auto& s : systems_) s->OnSceneUnload();
    for (GameObject* root : Roots()) DestroyNow(root);
    FlushDestroyed();
    Compact();
    routines_.Clear();
    timers_.Clear();
    tweens_.Clear();
    behaviours_.clear();
    frameBehaviours_.clear();
    startQueue_.clear();
    objects_.clear();
    // The panel that paused the game is gone with everything else.
    clock_.paused = false;
}

// A world must exist before any of these shorthands is called.
GameObject* CreateGameObject(std::string name, Transform* parent) {
    return World::Current()->CreateGameObject(std::move(name), parent);
}
void Destroy(GameObject* object) {
    World::Current()->Destroy(object);
}
void Destroy(Component* component) {
    World::Current()->Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Current()->DontDestroyOnLoad(object);
}
TweenManager& Tweens() {
    return World::Current()->tweens();
}

}  // namespace eng
