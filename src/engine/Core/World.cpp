/*
 * Carries out changes to the scene tree and runs the behaviour hooks they call for: construction,
 * activation, cloning, moving, destruction and the per-frame passes. Hooks may destroy or change
 * objects, so the cascades take a snapshot of ObjectRefs first and look each one up again before
 * use. Objects under construction get their hooks only once FinishConstruction clears their flag.
 * QueueDestroy marks or schedules an object, and FlushDestroys later frees it through DestroyNow.
 * Structural changes raise a version counter that callers compare to learn when data derived from
 * the tree is stale.
 */
#include "Core/World.h"

#include "Base/ScreenVersion.h"

#include <algorithm>
#include <exception>

#include "Base/Debug.h"
#include "Base/Guard.h"
#include "Base/ProcessState.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/RectTransform.h"
#include "Core/Scene.h"
#include "Core/SubtreeWalk.h"
#include "Core/Transform.h"
#include "Time/Time.h"

namespace Engine {
namespace {

struct WorldState {
    Scene* buildingScene = nullptr;
    // Builders running (templates, scenes): objects made meanwhile wait for the outermost one.
    int constructionDepth = 0;
    // Kept as ObjectRefs because a held root may be destroyed before its turn; FinishHeldRoots
    // skips those.
    std::vector<ObjectRef<GameObject>> heldRoots;
};

WorldState& W() {
    return ProcessState<WorldState>();
}

// Lives outside WorldState and is not set back by World::Reset, so a version noted before a reset
// cannot match one read after it.
std::uint64_t g_structureVersion = 0;

// Usually called before an edit. DestroyNow calls it again after the removal, because a hook in
// between may have noted the new version while the old tree still stood.
void StructureChanged() {
    ++g_structureVersion;
    ScreenVersion::Bump();
}

// The label is a lambda, so its string is built only if RunGuarded asks for it. A behaviour
// without a game object is named by its own name.
template <class F>
void CallHook(const char* hookName, Behaviour& behaviour, F&& hook) {
    RunGuarded(
        [&] {
            GameObject* go = behaviour.GetGameObject();
            return std::string(hookName) + " of '" + (go ? go->Name() : behaviour.Name()) + "'";
        },
        std::forward<F>(hook));
}

// Copies the walk into refs so that hooks may change the tree while the caller iterates.
std::vector<ObjectRef<GameObject>> CollectPreOrder(GameObject& root, SubtreePolicy policy) {
    std::vector<ObjectRef<GameObject>> out;
    ForEachInSubtree(root, policy, [&](GameObject& go) { out.emplace_back(&go); });
    return out;
}

// A snapshot for the same reason: a hook may add or remove components while the caller loops.
std::vector<ObjectRef<Behaviour>> BehavioursOf(const GameObject& go) {
    std::vector<ObjectRef<Behaviour>> out;
    for (auto& c : go.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    }
    return out;
}

}  // namespace

// Awake, then OnEnable when enabled: one behaviour after the other, in component order.
static void AwakenAndEnable(GameObject& go) {
    ObjectRef<GameObject> goRef(&go);
    for (auto& ref : BehavioursOf(go)) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroyPending()) continue;
        // Checked before each behaviour, since the previous one's Awake or OnEnable may have
        // destroyed or deactivated the object. The remaining behaviours then stay as they are.
        if (!goRef || !goRef->ActiveInHierarchy()) return;
        World::BehaviourEnabledChanged(*b);
    }
}

void World::ComponentAdded(GameObject& go, Component& component) {
    StructureChanged();
    auto* b = dynamic_cast<Behaviour*>(&component);
    // Nothing is lost by returning here: FinishConstruction or RefreshActivation comes back to the
    // behaviour once the object is built or becomes active.
    if (!b || go._constructing || !go._activeInHierarchy) return;
    BehaviourEnabledChanged(*b);
}

// Brings one behaviour's hooks in line with its state. _awoken and _enableCalled record what has
// already run, so a repeated call without a state change runs nothing. A disabled behaviour on an
// active object still gets Awake, but no OnEnable.
void World::BehaviourEnabledChanged(Behaviour& b) {
    StructureChanged();
    GameObject* go = b.GetGameObject();
    if (!go || go->_constructing) return;
    ObjectRef<Behaviour> ref(&b);
    if (go->_activeInHierarchy && !b._awoken) {
        // Set before the hook, so that a nested call from inside Awake does not run Awake again.
        b._awoken = true;
        CallHook("Awake", b, [&] { b.Awake(); });
        // `ref` is tested first: if Awake destroyed the whole object, its components went with it
        // and `go` can no longer be read.
        if (!ref || !go->_activeInHierarchy) return;
    }
    // Worked out after Awake, which may have changed these flags: a behaviour that clears _enabled
    // in its own Awake gets no OnEnable.
    bool shouldBeEnabled = go->_activeInHierarchy && b._enabled && b._awoken && !b.IsDestroyPending();
    if (shouldBeEnabled && !b._enableCalled) {
        b._enableCalled = true;
        CallHook("OnEnable", b, [&] { b.OnEnable(); });
    } else if (!shouldBeEnabled && b._enableCalled) {
        // Cleared before the hook, so that a nested call does not send OnDisable twice.
        b._enableCalled = false;
        CallHook("OnDisable", b, [&] { b.OnDisable(); });
    }
}

void World::RefreshActivation(GameObject& root) {
    StructureChanged();
    // Flags first, for the whole subtree; hooks afterwards, so a hook sees a settled tree.
    // Pre-order: a parent's flag is settled before its children read it.
    std::vector<ObjectRef<GameObject>> changed;
    ForEachInSubtree(root, SubtreePolicy::Everything, [&](GameObject& go) {
        // A root counts as having an active parent, so its own _activeSelf decides alone.
        bool parentActive = go._parent ? go._parent->_activeInHierarchy : true;
        bool now = parentActive && go._activeSelf;
        // Only objects whose flag flips get hooks. When a root is switched off, a child that was
        // already inactive by itself keeps its flag and is left out.
        if (now != go._activeInHierarchy) {
            go._activeInHierarchy = now;
            changed.emplace_back(&go);
        }
    });
    // A tree under construction gets its flags only; FinishConstruction runs the hooks later.
    if (root._constructing) return;
    for (auto& ref : changed) {
        GameObject* go = ref.Get();
        if (!go || go->_constructing) continue;
        // Reads the flag as it is now, not as it was when recorded, because an earlier hook may
        // have switched the object again.
        if (go->_activeInHierarchy) {
            AwakenAndEnable(*go);
        } else {
            for (auto& bref : BehavioursOf(*go)) {
                Behaviour* b = bref.Get();
                if (!b) continue;
                StopRoutines(*b);
                // Tested for each behaviour, since the OnDisable of the one before may have
                // reactivated the object.
                if (!go->_activeInHierarchy) BehaviourEnabledChanged(*b);
            }
        }
    }
}

void World::SetConstructing(GameObject& root, bool constructing) {
    ForEachInSubtree(root, SubtreePolicy::Everything,
                     [&](GameObject& go) { go._constructing = constructing; });
}

void World::BeginBuilder() {
    ++W().constructionDepth;
}

void World::EndBuilder() {
    // Only lowers the depth. What was held back runs at the next FinishConstruction or
    // FinishHeldRoots call made at depth zero.
    --W().constructionDepth;
}

void World::FinishConstruction(GameObject& root) {
    auto& w = W();
    if (w.constructionDepth > 0) {
        // Made inside another builder: its hooks wait until the outermost tree is built.
        SetConstructing(root, true);
        w.heldRoots.emplace_back(&root);
        return;
    }
    // Must come before the hooks: BehaviourEnabledChanged returns early while _constructing is
    // set.
    SetConstructing(root, false);
    // Objects that an earlier hook destroyed or deactivated are skipped when their turn comes.
    for (auto& ref : CollectPreOrder(root, SubtreePolicy::Everything)) {
        GameObject* go = ref.Get();
        if (go && go->_activeInHierarchy) AwakenAndEnable(*go);
    }
    FinishHeldRoots();
}

void World::FinishHeldRoots() {
    auto& w = W();
    while (!w.heldRoots.empty() && w.constructionDepth == 0) {
        // The list is emptied before the loop because FinishConstruction calls back into this
        // function. The nested call then sees only roots added since, and the outer loop repeats
        // until none are left.
        auto held = std::move(w.heldRoots);
        w.heldRoots.clear();
        // Those placed inside an outer tree were finished with it; the rest are finished now.
        for (auto& ref : held) {
            GameObject* go = ref.Get();
            // _constructing doubles as the "not finished yet" mark, so a root listed twice runs
            // its hooks once.
            if (go && go->_constructing) FinishConstruction(*go);
        }
    }
}

GameObject* World::NewObject(std::string name, GameObject* parent, bool rect, bool constructing) {
    StructureChanged();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), nullptr));
    GameObject* go = owned.get();
    // The transform is the first component. _components owns it, while _transform is a plain
    // pointer to the same object.
    std::unique_ptr<Transform> transform =
        rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    go->_transform = transform.get();
    transform->_gameObject = go;
    go->_components.push_back(std::move(transform));
    ObjectRegistry::RegisterComponent(*go->_transform);
    if (parent) {
        go->_scene = parent->_scene;
        go->_parent = parent;
        go->_constructing = parent->_constructing || constructing;
        // Copied from the parent without running hooks: the new object holds only its transform,
        // and behaviours added later go through ComponentAdded.
        go->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(owned));
    } else {
        auto& w = W();
        Scene* scene = w.buildingScene ? w.buildingScene : SceneManager::GetActiveScene().Get();
        go->_scene = scene;
        go->_constructing = constructing || w.buildingScene != nullptr || w.constructionDepth > 0;
        scene->_roots.push_back(std::move(owned));
        // A plain root made by a builder: finished with the outermost tree.
        if (!constructing && w.constructionDepth > 0) w.heldRoots.emplace_back(go);
    }
    return go;
}

// Works in passes: copy the objects and components, register the copies, remap their references,
// then place the root and set the activation flags. The result still has _constructing set on
// every object, so no hooks run until FinishConstruction is called on it. Returns null for an
// original that is being destroyed.
GameObject* World::CloneTree(const GameObject& original) {
    StructureChanged();
    if (original.IsDestroyPending()) {
        Debug::LogError("Instantiate: '" + original.Name() + "' is being destroyed and cannot be copied");
        return nullptr;
    }
    // Pairs each copied object and component with its copy, which serves both the parent lookup
    // and RemapReferences.
    CloneMap map;
    std::vector<Component*> copies;
    Scene* scene = SceneManager::GetActiveScene().Get();
    std::unique_ptr<GameObject> root;
    // Pre-order, so a copy's parent exists before it; objects being destroyed are left out.
    ForEachInSubtree(original, SubtreePolicy::SkipDestroyPending, [&](const GameObject& src) {
        std::unique_ptr<GameObject> go(new GameObject(src.Name(), scene));
        go->_tag = src._tag;
        go->_layer = src._layer;
        go->_activeSelf = src._activeSelf;
        go->_constructing = true;
        for (auto& c : src._components) {
            // The transform is copied even when marked (it is never destroyed on its own).
            if (c->IsDestroyPending() && c.get() != src._transform) continue;
            std::unique_ptr<Component> copy = c->CloneComponent();
            if (!copy) {
                Debug::LogWarning("Instantiate: component of " + src.Name() + " cannot be copied; skipped");
                continue;
            }
            copy->_gameObject = go.get();
            map.Add(c.get(), copy.get());
            if (c.get() == src._transform) go->_transform = static_cast<Transform*>(copy.get());
            copies.push_back(copy.get());
            go->_components.push_back(std::move(copy));
        }
        map.Add(&src, go.get());
        // The first object visited becomes the root and gets no parent, even if the original has
        // one. The return ends this visit only; the walk goes on.
        if (!root) {
            root = std::move(go);
            return;
        }
        // For an original A with child B, A's copy is mapped first. B then finds it through
        // src._parent and is appended to its children.
        auto* parent = static_cast<GameObject*>(map.Find(*src._parent));
        go->_parent = parent;
        parent->_children.push_back(std::move(go));
    });
    for (Component* c : copies)
        ObjectRegistry::RegisterComponent(*c);
    // A separate pass after the walk, because a component may refer to an object that is copied
    // later than itself.
    for (Component* c : copies)
        c->RemapReferences(map);
    GameObject* raw = root.get();
    scene->_roots.push_back(std::move(root));
    // Placed as an active root until the caller parents it.
    ForEachInSubtree(*raw, SubtreePolicy::Everything, [](GameObject& go) {
        go._activeInHierarchy = (go._parent ? go._parent->_activeInHierarchy : true) && go._activeSelf;
    });
    return raw;
}

void World::MoveToKeepAlive(GameObject& root) {
    Scene* keep = SceneManager::KeepAliveScene().Get();
    Scene* from = root._scene;
    // Nothing to do for an object already in the keep-alive scene or in no scene.
    if (from == keep || !from) return;
    std::unique_ptr<GameObject> owned = Detach(root);
    if (!owned) return;
    AttachRoot(std::move(owned), keep);
}

void World::MoveSibling(GameObject& go, int from, int to) {
    StructureChanged();
    auto& list = go._parent ? go._parent->_children : go._scene->_roots;
    // Also ensures that the list is not empty, so the upper bound of the clamp below is at least
    // zero.
    if (from < 0 || from >= static_cast<int>(list.size())) return;
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    // `to` is the index in the finished list. Moving 0 to 2 in A B C D leaves B C D after the
    // erase, and inserting at 2 gives B C A D.
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

// `go` must already be out of its old list, as Detach leaves it, and `parent` must not be null.
// Activation is not recomputed here; that is RefreshActivation's work.
void World::Attach(std::unique_ptr<GameObject> go, GameObject* parent) {
    StructureChanged();
    GameObject* raw = go.get();
    raw->_parent = parent;
    parent->_children.push_back(std::move(go));
    // The subtree is walked only when the scene differs, which relies on all objects of a subtree
    // sharing one scene.
    if (raw->_scene != parent->_scene) SetScene(*raw, parent->_scene);
}

void World::AttachRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    StructureChanged();
    GameObject* raw = go.get();
    raw->_parent = nullptr;
    // A null scene means the active one.
    if (!scene) scene = SceneManager::GetActiveScene().Get();
    scene->_roots.push_back(std::move(go));
    if (raw->_scene != scene) SetScene(*raw, scene);
}

void World::SetScene(GameObject& root, Scene* scene) {
    ForEachInSubtree(root, SubtreePolicy::Everything, [&](GameObject& go) { go._scene = scene; });
}

// The subtree and its components get no more hooks from now on, and its routines stop.
void World::MarkDestroyPending(GameObject& root) {
    StructureChanged();
    std::vector<ObjectRef<Behaviour>> behaviours;
    ForEachInSubtree(root, SubtreePolicy::Everything, [&](GameObject& go) {
        go._destroyPending = true;
        for (auto& c : go._components) {
            c->_destroyPending = true;
            // Collected here and stopped after the walk, so that nothing set off by stopping a
            // routine can disturb the traversal.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_routines) behaviours.emplace_back(b);
        }
    });
    for (auto& ref : behaviours) {
        if (Behaviour* b = ref.Get()) StopRoutines(*b);
    }
}

void World::StopRoutines(Behaviour& behaviour) {
    if (behaviour._routines) behaviour._routines->StopAll();
}

namespace {

// Returns true after logging when the component is its object's transform, which lives as long as
// the object itself.
bool RefuseTransformDestroy(Component& component) {
    GameObject* go = component.GetGameObject();
    if (!go || &component != go->GetTransform()) return false;
    Debug::LogError(
        "Can't destroy Transform component of '" + go->Name() +
        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
    return true;
}

}  // namespace

void World::QueueDestroy(Object& object, float delay) {
    StructureChanged();
    // A second request for a marked object is ignored. A delayed request does not mark, so an
    // immediate one made after it still takes effect.
    if (object.IsDestroyPending()) return;
    auto* component = dynamic_cast<Component*>(&object);
    if (component && RefuseTransformDestroy(*component)) return;
    if (!component && !dynamic_cast<GameObject*>(&object)) {
        Debug::LogError("Destroy: '" + object.Name() + "' is not part of the scene tree");
        return;
    }
    // Without a delay the object counts as destroyed at once for IsDestroyPending, but its memory
    // stays until DestroyNow runs.
    if (delay <= 0.0f) {
        if (auto* go = dynamic_cast<GameObject*>(&object)) {
            MarkDestroyPending(*go);
        } else {
            object._destroyPending = true;
            if (auto* b = dynamic_cast<Behaviour*>(component)) StopRoutines(*b);
        }
        // The due time of -1 lies before the clock's own times, so the next flush takes it. A
        // delay of 2 asked for at time 10 is due at 12 instead.
        ObjectRegistry::QueueDestroy(object, -1.0);
    } else {
        ObjectRegistry::QueueDestroy(object, Time::TimeAsDouble() + delay);
    }
}

void World::DestroyNow(Object& object) {
    StructureChanged();
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        ObjectRef<GameObject> rootRef(go);
        std::vector<ObjectRef<GameObject>> order = CollectPreOrder(*go, SubtreePolicy::Everything);
        // Marks the whole subtree before the first hook, so hooks see all of it as going.
        // BehaviourEnabledChanged would refuse OnEnable from here on, and the remaining hooks are
        // called directly below.
        MarkDestroyPending(*go);
        // OnDisable for what was enabled, then OnDestroy for what was awake; parents first.
        for (auto& ref : order) {
            if (GameObject* g = ref.Get()) {
                for (auto& bref : BehavioursOf(*g)) {
                    Behaviour* b = bref.Get();
                    if (!b) continue;
                    // Stopped once more because a hook that ran since the marking may have started
                    // new routines.
                    StopRoutines(*b);
                    if (b->_enableCalled) {
                        b->_enableCalled = false;
                        CallHook("OnDisable", *b, [&] { b->OnDisable(); });
                    }
                }
            }
        }
        // A second pass, so that OnDisable has run across the subtree before the first OnDestroy.
        // A behaviour that never had Awake gets no OnDestroy.
        for (auto& ref : order) {
            if (GameObject* g = ref.Get()) {
                for (auto& bref : BehavioursOf(*g)) {
                    Behaviour* b = bref.Get();
                    if (!b || !b->_awoken) continue;
                    b->_awoken = false;
                    CallHook("OnDestroy", *b, [&] { b->OnDestroy(); });
                }
            }
        }
        // A hook may have destroyed this same root in a nested call. The flags cleared above keep
        // that call from repeating hooks.
        GameObject* root = rootRef.Get();
        if (!root) return;
        auto owned = Detach(*root);
        owned.reset();
        StructureChanged();  // hooks above may have looked at the tree before it went
        return;
    }
    // Only the tree owns objects: anything else was never ours to free.
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) {
        Debug::LogError("DestroyImmediate: '" + object.Name() + "' is not part of the scene tree");
        return;
    }
    GameObject* go = component->GetGameObject();
    if (!go) return;
    if (RefuseTransformDestroy(*component)) return;
    ObjectRef<Component> ref(component);
    component->_destroyPending = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        StopRoutines(*b);
        if (b->_enableCalled) {
            b->_enableCalled = false;
            CallHook("OnDisable", *b, [&] { b->OnDisable(); });
        }
        if (ref && b->_awoken) {
            b->_awoken = false;
            CallHook("OnDestroy", *b, [&] { b->OnDestroy(); });
        }
    }
    // A hook may already have removed the component, in which case its owner may be gone too.
    if (!ref) return;
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so the destructor runs while the list is
        // consistent.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        owned.reset();
        StructureChanged();
    }
}

// Hands ownership to the caller; dropping the result frees the subtree. _scene is left as it was,
// so that Attach and AttachRoot can tell whether it changes. Returns null and leaves the lists
// alone when `go` is not in the expected one.
std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    StructureChanged();
    auto& list = go._parent ? go._parent->_children : go._scene->_roots;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == &go; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    go._parent = nullptr;
    return owned;
}

void World::FlushDestroys() {
    // Destroy hooks may queue more: loop until nothing due is left (bounded against ping-pong).
    for (int round = 0; round < 16; ++round) {
        auto due = ObjectRegistry::TakeDueDestroys(Time::TimeAsDouble());
        if (due.empty()) break;
        for (auto& p : due) {
            // Entries carry slot and generation, not pointers, so a child already freed with its
            // parent in this round is not found and is skipped.
            if (Object* object = Detail::LookupSlot(p.slot, p.generation)) DestroyNow(*object);
        }
    }
    ObjectRegistry::Compact();
}

// Calls `hook` on every behaviour that was in the list when the pass began and is enabled on an
// active object (and, with `started`, has had its Start).
template <class Hook>
void World::ForEachEnabled(const char* hookName, bool started, Hook&& hook) {
    ObjectRegistry::IterationScope scope;
    const auto& behaviours = ObjectRegistry::Behaviours();
    // The count is fixed up front, so behaviours that hooks append wait for the next pass. Entries
    // are read by index because an append may move the vector's storage.
    std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        // _enableCalled stands for awake, enabled and active together. An entry may be null when
        // its behaviour is gone.
        if (!b || !b->_enableCalled || b->IsDestroyPending() || (started && !b->_started)) continue;
        CallHook(hookName, *b, [&] { hook(*b); });
    }
}

void World::RunStart() {
    // Passes false because the behaviours wanted here have no _started yet. One that is disabled
    // now gets its Start in the first pass that finds it enabled.
    ForEachEnabled("Start", false, [](Behaviour& b) {
        if (b._started) return;
        b._started = true;
        b.Start();
    });
}

void World::RunUpdate() {
    // With `started` true, a behaviour enabled after this frame's RunStart gets no Update before
    // its Start.
    ForEachEnabled("Update", true, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
    ForEachEnabled("LateUpdate", true, [](Behaviour& b) { b.LateUpdate(); });
}

void World::BroadcastPause(bool paused) {
    ForEachEnabled("OnApplicationPause", false, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
    ForEachEnabled("OnApplicationFocus", false, [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

Scene* World::BuildingScene() {
    return W().buildingScene;
}
void World::SetBuildingScene(Scene* scene) {
    W().buildingScene = scene;
}

std::uint64_t World::StructureVersion() {
    return g_structureVersion;
}

void World::NoteStructureChange() {
    StructureChanged();
}

void World::Reset() {
    StructureChanged();
    // Scenes go first, so whatever their teardown queues or holds back is dropped by the clearing
    // below.
    SceneManager::Reset();
    auto& w = W();
    ObjectRegistry::ClearDestroyQueue();
    w.buildingScene = nullptr;
    w.constructionDepth = 0;
    w.heldRoots.clear();
    ObjectRegistry::Compact();
}

}  // namespace Engine
