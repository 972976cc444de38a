#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "app/Slot.h"
#include "scene/TransitionParam.h"

namespace Engine {
class GameObject;
class Scene;
class TemplateAsset;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Scene {

class ISceneRoot;

// Set when the transition a load belongs to is aborted: a late delivery is destroyed, not shown.
struct LoadCancellation {
    bool cancelled = false;
};
using LoadCancellationPtr = std::shared_ptr<LoadCancellation>;

using LoadFinishCallback = std::function<void(ISceneRoot* root)>;

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    [[nodiscard]] virtual LoadMode mode() const = 0;
    virtual void setMode(LoadMode mode) = 0;
    // Calls onFinish exactly once at its end, with the new root or none.
    virtual Engine::Routine Load(TransitionParamPtr param, LoadFinishCallback onFinish,
                                 LoadCancellationPtr cancellation = nullptr) = 0;
};

// Engine scenes.
class SceneLoaderBase : public ISceneLoader {
public:
    [[nodiscard]] LoadMode mode() const override { return _mode; }
    void setMode(LoadMode mode) override { _mode = mode; }
    Engine::Routine Load(TransitionParamPtr param, LoadFinishCallback onFinish,
                         LoadCancellationPtr cancellation) override;

    virtual Engine::Routine LoadScene(TransitionParamPtr param) = 0;
    virtual Engine::Routine AddScene(TransitionParamPtr param) = 0;
    virtual Engine::Routine RemoveScene(TransitionParamPtr param) = 0;

    // The one ILargeSceneRoot of that loaded scene; none for zero or several.
    static ISceneRoot* FindSceneRoot(const TransitionParam& param);
    template <class T>
    static std::vector<T*> FindClassInScene(const std::string& sceneName);

private:
    LoadMode _mode = LoadMode::Change;
};

class BasicSceneLoader : public SceneLoaderBase {
public:
    Engine::Routine LoadScene(TransitionParamPtr param) override;
    Engine::Routine AddScene(TransitionParamPtr param) override;
    Engine::Routine RemoveScene(TransitionParamPtr param) override;
};

using OnTemplateLoaded = std::function<void(std::shared_ptr<const Engine::TemplateAsset>)>;

// Pages: obtains a template, places one instance under the parent and hands back its root.
class PrefabSceneLoader : public ISceneLoader {
public:
    // A page that never arrives ends the wait after this many unscaled seconds, not counting
    // those its bundle source reports busy (a transfer moving, a retry popup open).
    static float& waitLimitSeconds() {
        static float seconds = 60.0f;
        return seconds;
    }
    // Runs when the wait ends without a page; when empty, an error popup whose button runs
    // backToTopPage (installed by the facade).
    static ::Slot<void(const std::string& sceneName)>& onWaitTimedOut();
    static ::Slot<void()>& backToTopPage();

    [[nodiscard]] LoadMode mode() const override { return _mode; }
    void setMode(LoadMode mode) override { _mode = mode; }
    Engine::Routine Load(TransitionParamPtr param, LoadFinishCallback onFinish,
                         LoadCancellationPtr cancellation) override;

    virtual Engine::Routine LoadWithPath(std::shared_ptr<PrefabSceneTransitionParamWithPath> param,
                                         OnTemplateLoaded onFinish) = 0;
    virtual Engine::Routine LoadWithPrefab(std::shared_ptr<PrefabSceneTransitionParamWithPrefab> param,
                                           OnTemplateLoaded onFinish);

    static ISceneRoot* CreatePrefabScene(const Engine::TemplateAsset& templateAsset,
                                         Engine::Transform* parent);
    // Places another page's template inside a hosting page and starts it with its own record.
    // The hosted page runs its own code; the host keeps the history entry, the back key and the
    // release, and transitions never list the hosted root as a page of their own.
    static ISceneRoot* HostPage(const Engine::TemplateAsset& templateAsset, Engine::Transform* parent,
                                const TransferParamPtr& param, const std::string& sceneName);

private:
    LoadMode _mode = LoadMode::Change;
};

// Templates from the built-in resources, by path.
class ResourcesPrefabSceneLoader : public PrefabSceneLoader {
public:
    Engine::Routine LoadWithPath(std::shared_ptr<PrefabSceneTransitionParamWithPath> param,
                                 OnTemplateLoaded onFinish) override;
};

}  // namespace Zelvin::Game::Scene

// Every page by name from its bundle: "mypage" from "page/mypage/index", "quest/top" from
// "page/quest/top"; the template is the asset "MainContent".
class AppliPrefabSceneLoader : public Zelvin::Game::Scene::PrefabSceneLoader {
public:
    static constexpr const char* MAIN_CONTENT = "MainContent";

    [[nodiscard]] static std::string BundleName(const std::string& pageName);

    // Hosts page `pageName` inside `parent` (as HostPage does) once its bundle has come through
    // the page-bundle source; `onHosted` gets the started root, or null when there is no source,
    // the bundle fails or holds no page, or the host went away meanwhile.
    static void HostPageByName(const std::string& pageName, Engine::Transform* parent,
                               const Zelvin::Game::Scene::TransferParamPtr& param,
                               std::function<void(Zelvin::Game::Scene::ISceneRoot*)> onHosted);

    Engine::Routine LoadWithPath(
        std::shared_ptr<Zelvin::Game::Scene::PrefabSceneTransitionParamWithPath> param,
        Zelvin::Game::Scene::OnTemplateLoaded onFinish) override;
};

#include "Core/GameObject.h"
#include "Core/Scene.h"

template <class T>
std::vector<T*> Zelvin::Game::Scene::SceneLoaderBase::FindClassInScene(const std::string& sceneName) {
    std::vector<T*> out;
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(sceneName).Get();
    if (!scene) return out;
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        for (T* found : root->GetComponentsInChildren<T>(false))
            out.push_back(found);
    }
    return out;
}
