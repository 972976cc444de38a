#pragma once

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "app/ZelvinFixture.h"
#include "scene/TransitionParam.h"

namespace Zelvin::Game::Scene {

// How the framework sees the root component of any screen.
class ISceneRoot {
public:
    virtual ~ISceneRoot() = default;
    [[nodiscard]] virtual bool isLoadingFinish() const = 0;
    // None once the root component or its object is gone.
    [[nodiscard]] virtual Engine::GameObject* gameObj() const = 0;
    [[nodiscard]] virtual const std::string& sceneName() const = 0;
    virtual void Show() = 0;
    virtual void Hide(HideSceneType type) = 0;
    virtual void Create(const TransferParamPtr& param, const std::string& sceneName) = 0;
};

// Page roots, found by the page controller.
class IPrefabSceneRoot {
public:
    virtual ~IPrefabSceneRoot() = default;
};

}  // namespace Zelvin::Game::Scene

namespace Zelvin::Game {
// Engine-scene roots, found by the engine-scene loader.
class ILargeSceneRoot {
public:
    virtual ~ILargeSceneRoot() = default;
};
}  // namespace Zelvin::Game

namespace Zelvin::Game::Scene {

// Generic base of every root; T is the parameter record type it expects.
template <class T>
class SceneRootBase : public ZelvinFixture, public ISceneRoot {
public:
    [[nodiscard]] bool isLoadingFinish() const override { return _isLoadingFinish; }
    void setIsLoadingFinish(bool value) { _isLoadingFinish = value; }
    [[nodiscard]] Engine::GameObject* gameObj() const override {
        if (IsDestroyPending()) return nullptr;
        Engine::GameObject* go = GetGameObject();
        return go && !go->IsDestroyPending() ? go : nullptr;
    }
    [[nodiscard]] const std::string& sceneName() const override { return _sceneName; }
    [[nodiscard]] HideSceneType hideSceneType() const { return _hideSceneType; }

    void Show() override {
        if (_hideSceneType == HideSceneType::NONE) return;
        ShowScene();
        _hideSceneType = HideSceneType::NONE;
    }
    void Hide(HideSceneType type) override {
        _hideSceneType = type;
        HideScene();
    }
    void Create(const TransferParamPtr& param, const std::string& sceneName) override {
        _sceneName = sceneName;
        Create(param);
    }
    // A record of another type reaches the typed form as none.
    virtual void Create(const TransferParamPtr& param) { Create(std::dynamic_pointer_cast<T>(param)); }
    virtual void Create(std::shared_ptr<T> param) { (void)param; }

protected:
    virtual void ShowScene() {
        if (_hideSceneType == HideSceneType::HIDE_VIEW_ONLY) {
            GetTransform()->SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
        } else if (_hideSceneType == HideSceneType::DISABLE) {
            GetGameObject()->SetActive(true);
        }
    }
    virtual void HideScene() {
        if (_hideSceneType == HideSceneType::HIDE_VIEW_ONLY) {
            GetTransform()->SetLocalScale(Engine::Vector3{0.0f, 0.0f, 0.0f});
        } else if (_hideSceneType == HideSceneType::DISABLE) {
            GetGameObject()->SetActive(false);
        }
    }

private:
    std::string _sceneName;
    bool _isLoadingFinish = true;
    HideSceneType _hideSceneType = HideSceneType::NONE;
};

// Base of every page controller.
template <class T = void>
class PrefabSceneRoot : public SceneRootBase<T>, public IPrefabSceneRoot {};

// The plain page root takes no parameter.
template <>
class PrefabSceneRoot<void> : public SceneRootBase<TransferDummyParam>, public IPrefabSceneRoot {
public:
    using SceneRootBase<TransferDummyParam>::Create;
    void Create(std::shared_ptr<TransferDummyParam> param) override {
        (void)param;
        Create();
    }
    virtual void Create() {}
};

// Base of engine-scene roots.
template <class T = void>
class SceneRoot : public SceneRootBase<T>, public ILargeSceneRoot {};

template <>
class SceneRoot<void> : public SceneRootBase<TransferDummyParam>, public ILargeSceneRoot {
public:
    using SceneRootBase<TransferDummyParam>::Create;
    // Whatever the record is.
    void Create(const TransferParamPtr& param) override {
        (void)param;
        Create();
    }
    virtual void Create() {}
};

// The root of the boot scene: makes it the bottom of the engine-scene stack once.
class BootSceneRoot : public SceneRoot<> {
protected:
    void Awake() override;
};

}  // namespace Zelvin::Game::Scene
