/*
 * Defines the objects that carry a screen change through its phases: an out animation, the loading
 * work, then an in animation, with events raised around them. TransitionOperatorCore is both the
 * operator a controller starts and the handler for its transition states, and it leaves what
 * depends on the kind of screen to protected hooks. TransitionOperatorBase narrows the incoming
 * parameter to one type, and the prefab and engine-scene families built on it fill in the hooks. A
 * core operator must already be owned by a shared_ptr when shared_from_this is used on it, since
 * that call throws otherwise.
 */
#pragma once

#include <functional>
#include <memory>

#include "Core/GameObject.h"
#include "scene/SceneEvents.h"
#include "scene/SceneLoader.h"
#include "scene/SceneRoot.h"
#include "scene/TransitionState.h"

namespace Zelvin::Game::Scene {

// Carries out one transition a controller started; one per transition.
class ITransitionOperator {
public:
    virtual ~ITransitionOperator() = default;
    [[nodiscard]] virtual bool isProgressing() const = 0;
    [[nodiscard]] virtual ISceneRoot* operatedSceneRoot() const = 0;
    virtual void SetSceneLoader(std::shared_ptr<ISceneLoader> loader) = 0;
    virtual void Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
    virtual void ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
    virtual void ExecuteSkipAnimation(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
    virtual void Stop() = 0;
    virtual void Abort() = 0;
};

// The screen work shared by every kind; the kinds fill in the hooks.
class TransitionOperatorCore : public ITransitionOperator,
                               public ITransitionStateHandler,
                               public std::enable_shared_from_this<TransitionOperatorCore> {
public:
    [[nodiscard]] bool isProgressing() const override { return _isProgressing; }
    // Hands out a bare pointer without ownership; callers should ask again rather than keep it.
    [[nodiscard]] ISceneRoot* operatedSceneRoot() const override { return _operatedSceneRoot.Get(); }
    void SetSceneLoader(std::shared_ptr<ISceneLoader> loader) override { this->loader = std::move(loader); }
    void Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
    void ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
    void ExecuteSkipAnimation(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
    void Stop() override;
    void Abort() override;

    // PlayOut, PlayIn and ExecuteSceneOperate may outlast the call, so they report their end
    // through onFinish. PreSceneOperate has no such signal.
    void PlayOut(std::function<void()> onFinish) override;
    void PlayIn(std::function<void()> onFinish) override;
    void PreSceneOperate() override;
    void ExecuteSceneOperate(std::function<void()> onFinish) override;
    void OnStateFinish() override;
    [[nodiscard]] bool IsSceneInitializeFinish() override;

    // Replaces the parameter only.
    void ReOperate(TransitionParamPtr transitionParam) { SetParam(std::move(transitionParam)); }

    std::shared_ptr<TransitionState> state;
    std::shared_ptr<ISceneLoader> loader;

    static void ReleaseScenePreCreate();
    static void ReleaseScenePostCreate();

    // Name Handler explicitly when passing a lambda, because it cannot be deduced through the
    // conversion to std::function. An empty func throws as soon as one handler is found, and goes
    // unnoticed when there are none.
    template <class Handler>
    static void InvokeEvent(const std::function<void(Handler&)>& func) {
        for (Handler* handler : Engine::FindObjectsOfType<Handler>())
            func(*handler);
    }

protected:
    // Returns false when the record is null or of a kind this operator does not read. ReOperate
    // comes through here too, so it leaves the state, the callback and the progress flag
    // untouched.
    virtual bool SetParam(TransitionParamPtr transitionParam) = 0;
    // The reference points into the operator, so a later SetParam changes what it shows; copy the
    // pointer to hold on to a record.
    [[nodiscard]] virtual const TransitionParamPtr& param() const = 0;

    virtual void OnOutAnimationFinish() = 0;
    virtual void OnLoadFinish(ISceneRoot* root, bool isRemove) = 0;
    // An animation can span many frames, so its end is signalled by onFinish and not by the
    // return.
    virtual void PlayOutAnimation(std::function<void()> onFinish) = 0;
    virtual void PlayInAnimation(std::function<void()> onFinish) = 0;
    virtual void ShowScene() = 0;
    virtual void HideScene() = 0;
    [[nodiscard]] virtual SceneEventHandler::HandlerParam CreateHandlerParam() = 0;
    // The one hook with a default: a kind with nothing to do after loading, such as
    // SceneTransitionOperator, leaves it out.
    virtual void PostLoadScene() {}
    virtual void InvokeEventTransitionSceneRequest() = 0;
    virtual void InvokeEventOutAnimationBegin() = 0;
    virtual void InvokeEventOutAnimationFinish() = 0;
    virtual void InvokeEventDestoryScene() = 0;
    virtual void InvokeEventCreateScene() = 0;
    virtual void InvokeEventInAnimationBegin() = 0;
    virtual void InvokeEventInAnimationFinish() = 0;
    virtual void InvokeEventTransitionSceneFinish() = 0;

    SceneRootRef _operatedSceneRoot;
    OnTransitionFinish _onFinishCallBack;
    bool _isProgressing = false;
    LoadCancellationPtr _cancellation;

private:
    void Initialize(TransitionParamPtr transitionParam, OnTransitionFinish onFinish);
};

// T is the parameter kind this operator reads.
template <class T>
class TransitionOperatorBase : public TransitionOperatorCore {
public:
    std::shared_ptr<T> transitionParam;

protected:
    bool SetParam(TransitionParamPtr value) override {
        // Accepts T and its subclasses. With T = PrefabSceneTransitionParam, a
        // PrefabSceneRemoveParam passes, while a SceneTransitionParam gives null and the method
        // returns false.
        transitionParam = std::dynamic_pointer_cast<T>(value);
        // Assigned from the cast result and not from value, so both pointers name the same record
        // or are both null. A rejected record therefore also clears the previous one.
        _param = transitionParam;
        return static_cast<bool>(transitionParam);
    }
    [[nodiscard]] const TransitionParamPtr& param() const override { return _param; }

private:
    // Kept beside the typed pointer because param() returns a reference to a base pointer;
    // converting transitionParam there would bind that reference to a temporary.
    TransitionParamPtr _param;
};

// Hooks common to changing, adding and removing prefab screens. The subclasses differ in
// PostLoadScene, and removal also replaces ShowScene and CreateHandlerParam.
class PrefabSceneTransitionOperatorBase : public TransitionOperatorBase<PrefabSceneTransitionParam> {
protected:
    void PlayOutAnimation(std::function<void()> onFinish) override;
    void PlayInAnimation(std::function<void()> onFinish) override;
    void OnOutAnimationFinish() override;
    void OnLoadFinish(ISceneRoot* root, bool isRemove) override;
    void HideScene() override;
    // Does nothing for change and add, which inherit it; the remove operator overrides it.
    void ShowScene() override {}
    SceneEventHandler::HandlerParam CreateHandlerParam() override;
    void UpdateNextSceneRootParent();

    void InvokeEventTransitionSceneRequest() override;
    void InvokeEventOutAnimationBegin() override;
    void InvokeEventOutAnimationFinish() override;
    void InvokeEventDestoryScene() override;
    void InvokeEventCreateScene() override;
    void InvokeEventInAnimationBegin() override;
    void InvokeEventInAnimationFinish() override;
    void InvokeEventTransitionSceneFinish() override;
};

class ChangePrefabSceneTransitionOperator : public PrefabSceneTransitionOperatorBase {
protected:
    void PostLoadScene() override;
};

class AddPrefabSceneTransitionOperator : public PrefabSceneTransitionOperatorBase {
protected:
    void PostLoadScene() override { UpdateNextSceneRootParent(); }
};

// The inherited transitionParam is typed as PrefabSceneTransitionParam, so reaching removeRoot
// takes a further cast to PrefabSceneRemoveParam.
class RemovePrefabSceneTransitionOperator : public PrefabSceneTransitionOperatorBase {
protected:
    void PostLoadScene() override;
    void ShowScene() override;
    SceneEventHandler::HandlerParam CreateHandlerParam() override;
};

// Engine scenes.
class SceneTransitionOperator : public TransitionOperatorBase<SceneTransitionParam> {
protected:
    void PlayOutAnimation(std::function<void()> onFinish) override;
    void PlayInAnimation(std::function<void()> onFinish) override;
    // Release is split around the load: this half runs once the out animation has ended, the other
    // half when the load finishes.
    void OnOutAnimationFinish() override { ReleaseScenePreCreate(); }
    // Ignores the root and the remove flag, as the release it performs is static and takes no
    // arguments.
    void OnLoadFinish(ISceneRoot*, bool) override { ReleaseScenePostCreate(); }
    void HideScene() override;
    void ShowScene() override;
    SceneEventHandler::HandlerParam CreateHandlerParam() override;

    void InvokeEventTransitionSceneRequest() override;
    void InvokeEventOutAnimationBegin() override;
    void InvokeEventOutAnimationFinish() override;
    void InvokeEventDestoryScene() override;
    void InvokeEventCreateScene() override;
    void InvokeEventInAnimationBegin() override;
    void InvokeEventInAnimationFinish() override;
    void InvokeEventTransitionSceneFinish() override;
};

}  // namespace Zelvin::Game::Scene
