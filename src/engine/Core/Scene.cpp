/*
 * Queues scene loads and unloads and carries them out later in ProcessPending, so asking for one
 * does not free the scene the caller is running in. A load runs a copy of the registered builder
 * and then finishes the roots it made; an unload destroys the roots before freeing the Scene. Both
 * work on one SceneState, whose list owns the scenes while the active pointer borrows from it.
 * SceneRef looks its handle up there on each use.
 */
#include "Core/Scene.h"

#include <algorithm>
#include <map>

#include "Base/Debug.h"
#include "Base/Guard.h"
#include "Base/ProcessState.h"
#include "Core/GameObject.h"
#include "Core/World.h"

namespace Engine {

// Kept outside the unnamed namespace because Scene befriends Engine::SceneAccess; a struct of that
// name inside it would be another type without access to _loaded.
struct SceneAccess {
    static void MarkUnloaded(Scene& scene) { scene._loaded = false; }
};

namespace {

struct PendingOp {
    bool load;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation::State> state;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> keepAlive;
    Scene* active = nullptr;
    std::vector<PendingOp> pending;
    // Starts at 1 because 0 is the null handle of SceneRef. Reset leaves the count alone, so refs
    // from before it stay null.
    int nextHandle = 1;
};

SceneState& S() {
    return ProcessState<SceneState>();
}

Scene* FindByName(const std::string& name) {
    for (auto& scene : S().scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene* FindByHandle(int handle) {
    auto& s = S();
    for (auto& scene : s.scenes) {
        if (scene->Handle() == handle) return scene.get();
    }
    if (s.keepAlive && s.keepAlive->Handle() == handle) return s.keepAlive.get();
    return nullptr;
}

void Complete(const std::shared_ptr<AsyncOperation::State>& state) {
    state->progress = 1.0f;
    state->isDone = true;
    // Moved out and the slot emptied before the call, so the state no longer holds the callback or
    // its captures.
    if (auto callback = std::move(state->completed)) {
        state->completed = nullptr;
        RunGuarded("a scene operation's completion callback", callback);
    }
}

void DestroyRoots(Scene& scene) {
    // Destroy hooks may add roots; take them one at a time from the front.
    for (int guard = 0; guard < 100000; ++guard) {
        auto roots = scene.GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) {
            ObjectRef<GameObject> ref(root);
            if (ref) Object::DestroyImmediate(root);
        }
    }
}

void Unload(Scene* scene) {
    auto& s = S();
    // Marked while the scene is still in the list: destroy hooks can reach it through a SceneRef
    // but see IsLoaded as false.
    SceneAccess::MarkUnloaded(*scene);
    DestroyRoots(*scene);
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
    if (it == s.scenes.end()) return;
    // Keeps the Scene alive past the erase until active has moved off it. With A, B and C loaded
    // and B active, unloading B makes A active.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
}

void Load(const PendingOp& op) {
    auto& s = S();
    auto builder = s.builders.find(op.name);
    // Checked before anything is unloaded, so a Single load of an unknown name leaves the loaded
    // scenes as they are.
    if (builder == s.builders.end()) {
        Debug::LogError("Scene '" + op.name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (op.mode == LoadSceneMode::Single) {
        while (!s.scenes.empty())
            Unload(s.scenes.back().get());
    }
    auto scene = std::make_unique<Scene>(op.name, s.nextHandle++);
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    // Copied because the builder may register its own name again, which would replace the stored
    // function while it runs.
    SceneManager::Builder build = builder->second;
    World::SetBuildingScene(raw);
    World::BeginBuilder();
    RunGuarded([&] { return "the builder of scene '" + op.name + "'"; }, [&] { build(*raw); });
    World::EndBuilder();
    World::SetBuildingScene(nullptr);
    if (op.mode == LoadSceneMode::Single || !s.active) s.active = raw;
    // Refs rather than pointers: finishing one root may destroy a later one, which then reads null
    // and is skipped.
    std::vector<ObjectRef<GameObject>> roots;
    for (GameObject* root : raw->GetRootGameObjects())
        roots.emplace_back(root);
    for (auto& ref : roots) {
        if (GameObject* root = ref.Get()) World::FinishConstruction(*root);
    }
    World::FinishHeldRoots();
}

}  // namespace

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

SceneRef Scene::Ref() const {
    return SceneRef(this);
}

SceneRef::SceneRef(const Scene* scene) : _handle(scene ? scene->Handle() : 0) {}

Scene* SceneRef::Get() const {
    return _handle == 0 ? nullptr : FindByHandle(_handle);
}

bool SceneRef::IsLoaded() const {
    const Scene* scene = Get();
    return scene && scene->IsLoaded();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots)
        out.push_back(r.get());
    return out;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_state->isDone) {
        callback();
        return;
    }
    // There is one slot: a second callback set before completion replaces the first.
    _state->completed = std::move(callback);
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.contains(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    (void)LoadSceneAsync(name, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    AsyncOperation op;
    S().pending.push_back({true, name, mode, op.SharedState()});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    AsyncOperation op;
    S().pending.push_back({false, name, LoadSceneMode::Additive, op.SharedState()});
    return op;
}

SceneRef SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) {
        if (s.scenes.empty()) s.scenes.push_back(std::make_unique<Scene>("Untitled", s.nextHandle++));
        s.active = s.scenes.front().get();
    }
    return SceneRef(s.active);
}

bool SceneManager::SetActiveScene(SceneRef ref) {
    auto& s = S();
    Scene* scene = ref.Get();
    // The keep-alive scene resolves by handle but is not in this list, so it cannot become active.
    bool known = std::any_of(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
    if (!scene || !known) return false;
    s.active = scene;
    return true;
}

SceneRef SceneManager::GetSceneByName(const std::string& name) {
    return SceneRef(FindByName(name));
}

SceneRef SceneManager::GetSceneByHandle(int handle) {
    return SceneRef(FindByHandle(handle));
}

int SceneManager::SceneCount() {
    return static_cast<int>(S().scenes.size());
}

SceneRef SceneManager::GetSceneAt(int index) {
    auto& scenes = S().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
    return SceneRef(scenes[static_cast<std::size_t>(index)].get());
}

SceneRef SceneManager::KeepAliveScene() {
    auto& s = S();
    if (!s.keepAlive) s.keepAlive = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return SceneRef(s.keepAlive.get());
}

void SceneManager::ProcessPending() {
    auto& s = S();
    if (s.pending.empty()) return;
    // Taken out as a batch, so a request made by a builder, hook or callback waits for the next
    // call. Names are resolved in turn: an additive load of A followed by an unload of A in one
    // batch finds the new scene if no older A is loaded.
    auto ops = std::move(s.pending);
    s.pending.clear();
    for (auto& op : ops) {
        if (op.load) {
            Load(op);
        } else if (Scene* scene = FindByName(op.name)) {
            Unload(scene);
        } else {
            Debug::LogError("Scene to unload is invalid: " + op.name);
        }
        // Reached after a logged failure too, so done means dealt with, not successful.
        Complete(op.state);
    }
}

void SceneManager::Reset() {
    auto& s = S();
    s.pending.clear();
    while (!s.scenes.empty())
        Unload(s.scenes.back().get());
    if (s.keepAlive) {
        DestroyRoots(*s.keepAlive);
        s.keepAlive.reset();
    }
    s.active = nullptr;
    s.builders.clear();
}

}  // namespace Engine
