/*
 * Fronts two transition controllers, one for engine scenes and one for pages, behind a single
 * singleton. Callers pass a name, path or template, or hand over a ready request; the controllers
 * keep the history, the list of live roots and the running operator. The progress queries combine
 * what both controllers report and answer false before they exist. The object is also an
 * IInAnimationStopper, whose answer is a plain flag with a public setter.
 */
#pragma once

#include <memory>
#include <string>

#include "app/SingletonFixture.h"
#include "scene/SceneTransitionController.h"
#include "scene/TransitionState.h"

namespace Zelvin::Game {

// The transition facade: one controller per kind of screen and every transition as overloads.
// Also holds engine-scene transitions before their fade-in while a page is being created.
class SceneManager : public Util::SingletonFixture<SceneManager>, public Scene::IInAnimationStopper {
public:
    using AnimaterPtr = Scene::AnimaterPtr;
    using Template = std::shared_ptr<const Engine::TemplateAsset>;
    using Param = Scene::TransferParamPtr;
    using Parent = Engine::Transform*;

    // A flag, not a count: when two holders both set it to true, the first one to set false
    // releases the hold for both.
    [[nodiscard]] bool isStopEnable() const override { return _isStopEnable; }
    void setIsStopEnable(bool value) { _isStopEnable = value; }

    // The manager keeps ownership. The pointer is borrowed, and null as long as no controller has
    // been created.
    [[nodiscard]] Scene::SceneTransitionController* sceneController() const { return _sceneController.get(); }
    [[nodiscard]] Scene::PrefabSceneTransitionController* prefabSceneController() const {
        return _prefabSceneController.get();
    }
    // True when either kind is running. Each controller's plain change asks only about its own
    // side, so a caller that must wait for both kinds has to ask here.
    [[nodiscard]] bool isProgressing() const {
        return isSceneTransitionProgress() || isPrefabSceneTransitionProgress();
    }
    [[nodiscard]] bool isSceneTransitionProgress() const {
        return _sceneController && _sceneController->isProgressing();
    }
    [[nodiscard]] bool isPrefabSceneTransitionProgress() const {
        return _prefabSceneController && _prefabSceneController->isProgressing();
    }

    void Initialize();
    void SetSceneLoader(std::shared_ptr<Scene::ISceneLoader> loder);
    void SetPrefabSceneLoader(std::shared_ptr<Scene::ISceneLoader> loder);
    void AbortSceneTransition();
    void HideScenes(Scene::HideSceneType type);
    void HidePrefabScenes(Scene::HideSceneType type);
    void ClearSceneStack();
    void ClearPrefanSceneStack();
    // The engine-scene controller takes a boot entry only while its history is empty, so a
    // repeated call cannot put a second bottom under the stack.
    void PushBootSceneStack(const std::string& nextScene, Param param);

    // Engine scenes.
    void ChangeScene(const std::string& nextScene);
    void ChangeScene(const std::string& nextScene, Param param);
    void ChangeScene(const Scene::ChangeSceneParam& request);
    void ChangeSceneAndPushStack(const std::string& nextScene, Param param);
    // The controller drops a plain change while one is running. Its forced form skips that test
    // and clears isStopperEnable on the param.
    void ChangeSceneForce(const std::string& nextScene, Param param);
    void ChangeSceneForce(const Scene::ChangeSceneParam& request);
    // The controller stops its current operator before an outing change and runs the new one
    // through ExecuteOuting instead of Execute.
    void ChangeSceneOuting(const std::string& nextScene, Param param);
    void ChangeSceneOuting(const Scene::ChangeSceneParam& request);
    void AddScene(const std::string& addScene);
    void AddScene(const std::string& nextScene, Param param);
    void AddScene(const Scene::ChangeSceneParam& request);
    void PopScene(AnimaterPtr animater = nullptr);
    void RemoveScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
    // Going back takes two history entries in the controller, the current one and the one to
    // return to; with fewer it does nothing.
    void BackScene(AnimaterPtr animater = nullptr);
    // Removes the top screen while more than one is live, and only otherwise walks back through
    // the history.
    void BackOrPopScene(AnimaterPtr animater = nullptr);

    // Pages.
    void ChangePrefabScene(const std::string& path);
    void ChangePrefabScene(const std::string& path, Parent parent, bool isForceClear, Param param);
    void ChangePrefabScene(const Template& prefab, const std::string& name, Parent parent, bool isForceClear,
                           Param param);
    void ChangePrefabScene(const Scene::ChangePrefabSceneParam& request);
    void ChangePrefabSceneForce(const std::string& path, Parent parent, bool isForceClear, Param param);
    void ChangePrefabSceneForce(const Template& prefab, Parent parent, bool isForceClear, Param param);
    void ChangePrefabSceneForce(const Scene::ChangePrefabSceneParam& request);
    void ChangePrefabSceneAndPushStack(const std::string& path, Parent parent, bool isForceClear,
                                       Param param);
    void ChangePrefabSceneAndPushStack(const Template& prefab, const std::string& name, Parent parent,
                                       bool isForceClear, Param param);
    void ChangePrefabSceneAndPushStack(const Scene::ChangePrefabSceneParam& request);
    void ChangePrefabSceneOuting(const std::string& path, Parent parent, bool isForceClear, Param param);
    // For an outing change the page controller turns off the history push when the request is a
    // ChangePrefabSceneParamWithPrefab; other requests keep their own setting.
    void ChangePrefabSceneOuting(const Template& prefab, Parent parent, bool isForceClear, Param param);
    void ChangePrefabSceneOuting(const Scene::ChangePrefabSceneParam& request);
    void AddPrefabScene(const std::string& path);
    void AddPrefabScene(const std::string& path, Parent parent, bool isForceClear, Param param);
    void AddPrefabScene(const Template& prefab);
    void AddPrefabScene(const Template& prefab, Parent parent, bool isForceClear, Param param);
    void AddPrefabScene(const Scene::ChangePrefabSceneParam& request);
    void CreatePrefabScene(const std::string& path, Parent parent, Param param);
    void CreatePrefabScene(const Template& prefab, Parent parent, Param param);
    void CreatePrefabScene(const Scene::ChangePrefabSceneParam& request);
    // The page controller's CreateScene empties the page history first, so a pushed page becomes
    // its new bottom entry.
    void CreatePrefabSceneAndPushStack(const std::string& path, Parent parent, Param param);
    void CreatePrefabSceneAndPushStack(const Template& prefab, Parent parent, Param param);
    void CreatePrefabSceneAndPushStack(const Scene::ChangePrefabSceneParam& request);
    void PopPrefabScene(AnimaterPtr animater = nullptr);
    void RemovePrefabScene(const std::string& removeScene, AnimaterPtr animater = nullptr);
    void BackPrefabScene(AnimaterPtr animater = nullptr);
    void BackOrPopPrefabScene(AnimaterPtr animater = nullptr);

protected:
    void Awake() override;

private:
    void EnsureInitialized();
    void Create(const Scene::ChangePrefabSceneParam& request);

    bool _isStopEnable = false;
    std::unique_ptr<Scene::SceneTransitionController> _sceneController;
    std::unique_ptr<Scene::PrefabSceneTransitionController> _prefabSceneController;
};

}  // namespace Zelvin::Game
