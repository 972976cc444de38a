/*
 * Declares the controllers that track which screens exist and move the game between them. The
 * shared base holds the registered roots, a history of transition parameters, the scene loader and
 * the latest operator; one derived class drives pages, the other engine scenes. A change runs
 * through an operator, which CreateOperator builds and ExecuteSceneOperate takes, and finish
 * handlers such as OnAddSceneFinish then update the registered roots. The loader is shared state:
 * its mode is set when an operator is created, so operators built on the same loader all see the
 * last mode set.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/SceneLoader.h"
#include "scene/SceneRoot.h"
#include "scene/SceneStack.h"
#include "scene/TransitionOperator.h"
#include "scene/TransitionParam.h"

namespace Zelvin::Game::Scene {

// One registered root of a controller.
struct SceneRootInfo {
    SceneRootInfo(std::string rootName, ISceneRoot* sceneRoot)
        : rootName(std::move(rootName)), sceneRoot(sceneRoot), hadRoot(sceneRoot != nullptr) {}
    std::string rootName;
    // Reads as empty once the root is destroyed, which is what IsGone relies on.
    SceneRootRef sceneRoot;
    // Registered with a root that has since been destroyed: no longer on screen.
    [[nodiscard]] bool IsGone() const { return hadRoot && !sceneRoot; }

private:
    // Remembers whether a root was given at registration, because an empty reference alone is
    // ambiguous. An entry registered with null never counts as gone; one registered with a live
    // root does as soon as that root is destroyed.
    bool hadRoot;
};

// The screen that will be on top once a transition ends.
struct NextSceneInfo {
    std::string sceneName;
    // A plain pointer, which does not notice destruction the way the reference in SceneRootInfo
    // does, so use it at once rather than store it.
    ISceneRoot* sceneRoot = nullptr;
};

class SceneTransitionControllerBase {
public:
    static constexpr int STACK_CAPACITY = 5;

    virtual ~SceneTransitionControllerBase() = default;

    TransitionParamPtr latestTransitionParam;
    std::string Current;

    // Asks the latest operator only; an earlier one still finishing in _earlierOperators does not
    // count.
    [[nodiscard]] bool isProgressing() const {
        return _transitionOperator && _transitionOperator->isProgressing();
    }
    [[nodiscard]] bool canPopScene() const;
    // Going back needs an entry besides the newest one: a count of 1 gives false, 2 gives true.
    [[nodiscard]] bool canBackScene() const { return _sceneStack.count() > 1; }

    void SetLoader(std::shared_ptr<ISceneLoader> loader) { _sceneLoader = std::move(loader); }
    [[nodiscard]] const std::shared_ptr<ISceneLoader>& loader() const { return _sceneLoader; }
    void Abort();
    void HideScenes(HideSceneType type);
    void ClearSceneStack() { _sceneStack.Clear(); }

    // T must be default-constructible and offer SetSceneLoader. A null loader is accepted: an
    // operator based on TransitionOperatorCore then passes its load step at once without loading
    // anything.
    template <class T>
    std::shared_ptr<T> CreateOperator(const std::shared_ptr<ISceneLoader>& loader, LoadMode mode) {
        if (loader) loader->setMode(mode);
        auto ope = std::make_shared<T>();
        ope->SetSceneLoader(loader);
        return ope;
    }
    void ExecuteSceneOperate(const std::shared_ptr<ITransitionOperator>& ope,
                             const TransitionParamPtr& param);

    void AddSceneRootInfo(std::string rootName, ISceneRoot* sceneRoot);
    [[nodiscard]] bool IsExistsSceneRoot(const std::string& rootName) const;
    [[nodiscard]] const SceneRootInfo* FindSceneRootInfo(const std::string& rootName) const;
    void RemoveSceneRootInfo(const std::string& rootName);
    // Returned by value, so a caller can walk the list while roots are being added or removed.
    [[nodiscard]] std::vector<SceneRootInfo> sceneRoots() const;

    void PushSceneStack(const TransitionParamPtr& param);
    TransitionParamPtr PopPrevSceneInfo();
    [[nodiscard]] NextSceneInfo CreateNextSceneInfo(const std::string& operateSceneName,
                                                    bool isRemoveScene) const;

    [[nodiscard]] SceneStack<TransitionParamPtr>& sceneStack() { return _sceneStack; }
    [[nodiscard]] const std::shared_ptr<ITransitionOperator>& transitionOperator() const {
        return _transitionOperator;
    }

protected:
    // Becomes the latest operator; an earlier one still running is kept until it ends.
    void SetOperator(std::shared_ptr<ITransitionOperator> ope);
    // Drops roots whose pages were destroyed behind the controller's back.
    void PruneDestroyedRoots() const;

    std::shared_ptr<ITransitionOperator> _transitionOperator;
    // Mutable so that PruneDestroyedRoots, which is const, can drop entries.
    mutable std::vector<SceneRootInfo> _sceneRoots;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    SceneStack<TransitionParamPtr> _sceneStack{STACK_CAPACITY};

private:
    // Strong references that keep earlier operators alive. Their animation and load callbacks hold
    // only weak ones and do nothing once the operator is gone, so dropping an operator early would
    // leave its transition unfinished.
    std::vector<std::shared_ptr<ITransitionOperator>> _earlierOperators;
};

// Pages.
class PrefabSceneTransitionController : public SceneTransitionControllerBase {
public:
    std::function<void()> onCreateFinish;

    void Initialize();
    void ChangeScene(const ChangePrefabSceneParam& request);
    void ChangeSceneForce(const ChangePrefabSceneParam& request);
    void ChangeSceneOuting(const ChangePrefabSceneParam& request);
    void AddScene(const ChangePrefabSceneParam& request);
    void CreateScene(const ChangePrefabSceneParam& request, std::function<void()> onFinish);
    void CreateScene(const std::shared_ptr<PrefabSceneTransitionParam>& param,
                     std::function<void()> onFinish);
    void PopScene(AnimaterPtr animater = nullptr);
    void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
    void BackScene(AnimaterPtr animater = nullptr);
    void BackOrPopScene(AnimaterPtr animater = nullptr);

    [[nodiscard]] std::vector<SceneRootRef> FindSceneRoots() const;
    std::shared_ptr<PrefabSceneTransitionParam> CreateTransitionParam(const ChangePrefabSceneParam& request,
                                                                      bool isRemoveScene);

private:
    void StartChange(const std::shared_ptr<PrefabSceneTransitionParam>& param);
    void Remove(const SceneRootInfo& info, AnimaterPtr animater);
    void OnChangeSceneFinish(const std::string& sceneName, ISceneRoot* newScene);
    void OnAddSceneFinish(const std::string& sceneName, ISceneRoot* newScene) {
        AddSceneRootInfo(sceneName, newScene);
    }
    // The root is ignored because a removal is identified by name; the parameter keeps the
    // signature in line with the other finish handlers.
    void OnRemoveSceneFinish(const std::string& sceneName, ISceneRoot*) { RemoveSceneRootInfo(sceneName); }
    void OnCreateSceneFinish(const std::string& sceneName, ISceneRoot* newScene);
};

// Engine scenes; in this game it only records the boot scene.
class SceneTransitionController : public SceneTransitionControllerBase {
public:
    void Initialize();
    void ChangeScene(const ChangeSceneParam& request);
    void ChangeSceneForce(const ChangeSceneParam& request);
    void ChangeSceneOuting(const ChangeSceneParam& request);
    void AddScene(const ChangeSceneParam& request);
    void PopScene(AnimaterPtr animater = nullptr);
    void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
    void BackScene(AnimaterPtr animater = nullptr);
    void BackOrPopScene(AnimaterPtr animater = nullptr);
    void PushBootSceneStack(const std::string& nextScene, TransferParamPtr param);
    // Hides the base class's PushSceneStack for calls made through this type; reaching the
    // overload that takes a TransitionParamPtr needs the base class name in front.
    void PushSceneStack(const std::string& nextScene, TransferParamPtr param);

private:
    std::shared_ptr<SceneTransitionParam> CreateTransitionParam(const ChangeSceneParam& request);
    void Start(const std::shared_ptr<SceneTransitionParam>& param, LoadMode mode);
    void OnChangeSceneFinish(const std::string& sceneName, ISceneRoot* newScene);
};

}  // namespace Zelvin::Game::Scene
