#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// A scene named by its handle, the only form in which the engine hands scenes out: reads null
// once the scene is unloaded, where a Scene* would dangle. Handles are never reused.
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(const Scene* scene);

    // Borrowed for the current call only.
    [[nodiscard]] Scene* Get() const;
    // False once the scene is unloaded, and while it is being unloaded.
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool IsValid() const { return _handle != 0; }
    [[nodiscard]] int Handle() const { return _handle; }
    Scene* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const SceneRef& other) const { return _handle == other._handle; }

private:
    int _handle = 0;
};

// A loaded scene: a name and its root objects, in order. Unloading frees it: keep a SceneRef.
class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Handle() const { return _handle; }
    // False only while the scene is being unloaded (its objects' destroy hooks may ask).
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] int RootCount() const { return static_cast<int>(_roots.size()); }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] SceneRef Ref() const;

private:
    friend struct SceneAccess;

    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;
    std::string _name;
    int _handle;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Progress of a scene load or unload; done once the frame loop has carried it out.
class AsyncOperation {
public:
    struct State {
        bool isDone = false;
        float progress = 0.0f;
        std::function<void()> completed;
    };
    AsyncOperation() : _state(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsDone() const { return _state->isDone; }
    [[nodiscard]] float Progress() const { return _state->progress; }
    // Called when done (at once if it already is).
    void OnCompleted(std::function<void()> callback);
    [[nodiscard]] const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

// Scenes are builder functions registered by name. Loads happen at the start of the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    static void RegisterScene(std::string name, Builder builder);
    [[nodiscard]] static bool IsRegistered(const std::string& name);

    // Single mode unloads every other scene but the keep-alive one.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& name);

    [[nodiscard]] static SceneRef GetActiveScene();
    static bool SetActiveScene(SceneRef scene);
    [[nodiscard]] static SceneRef GetSceneByName(const std::string& name);
    // Null once that scene is unloaded.
    [[nodiscard]] static SceneRef GetSceneByHandle(int handle);
    [[nodiscard]] static int SceneCount();
    [[nodiscard]] static SceneRef GetSceneAt(int index);
    // The keep-alive scene of DontDestroyOnLoad (created on first use).
    [[nodiscard]] static SceneRef KeepAliveScene();

    // Carries out the loads and unloads asked for so far (the frame loop calls this).
    static void ProcessPending();
    // Unloads everything, registrations too; for tests and shutdown.
    static void Reset();
};

}  // namespace Engine
