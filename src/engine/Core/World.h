#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Component;
class Behaviour;
class GameObject;
class Scene;

// What walks the scene tree: construction and activation cascades, copies, destruction and the
// per-frame hook passes. The objects' bookkeeping (slots, lists, destroy queue) is in
// ObjectRegistry. Internal to Core.
class World {
public:
    // Awake / OnEnable for a component just added to `go`.
    static void ComponentAdded(GameObject& go, Component& component);
    // Recomputes activeInHierarchy below `go` and runs Awake/OnEnable/OnDisable as needed.
    static void RefreshActivation(GameObject& go);
    // After a tree was built with hooks held back: mark it built and run its hooks.
    // Inside a builder (BeginBuilder/EndBuilder), the tree is held back instead and finished with
    // the outermost one.
    static void FinishConstruction(GameObject& root);
    static void SetConstructing(GameObject& root, bool constructing);
    static void BeginBuilder();
    static void EndBuilder();
    // Finishes what builders held back, once no builder runs.
    static void FinishHeldRoots();

    static void BehaviourEnabledChanged(Behaviour& behaviour);

    static void QueueDestroy(Object& object, float delay);
    static void DestroyNow(Object& object);
    // Removes what was queued (and is due), then compacts the lists.
    static void FlushDestroys();

    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);

    // The scene that new root objects join while a scene is being built.
    static Scene* BuildingScene();
    static void SetBuildingScene(Scene* scene);

    // A new object with a plain transform under `parent` (or a root of `scene`, else of the
    // building or active scene). It inherits "constructing" from its parent.
    static GameObject* NewObject(std::string name, GameObject* parent, bool rect, bool constructing);
    // Copies a subtree, held back from hooks; the copy is a root of the active scene.
    static GameObject* CloneTree(const GameObject& original);

    static void MoveToKeepAlive(GameObject& root);
    // Takes `go` out of its parent's children or its scene's roots.
    static std::unique_ptr<GameObject> Detach(GameObject& go);
    // Appends `go` to the children of `parent` / the roots of `scene`, updating its scene.
    static void Attach(std::unique_ptr<GameObject> go, GameObject* parent);
    static void AttachRoot(std::unique_ptr<GameObject> go, Scene* scene);
    // Moves `go` from sibling index `from` to `to` (clamped) among its parent's children or its
    // scene's roots.
    static void MoveSibling(GameObject& go, int from, int to);

    // Destroys every scene and object; for tests and shutdown.
    static void Reset();

    // Grows whenever objects, children, components, activation or enabled states may have
    // changed, so callers can keep what they derived from the tree until it moves.
    [[nodiscard]] static std::uint64_t StructureVersion();
    static void NoteStructureChange();

private:
    static void SetScene(GameObject& go, Scene* scene);
    static void MarkDestroyPending(GameObject& root);
    static void StopRoutines(Behaviour& behaviour);
    template <class Hook>
    static void ForEachEnabled(const char* hookName, bool started, Hook&& hook);
};

}  // namespace Engine
