#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "app/SingletonFixture.h"
#include "scene/TransitionParam.h"

#include "UI/Canvas.h"
#include "UI/Image.h"

namespace Zelvin::Game {

// The screen-wide overlay layer on which transition fades are drawn.
class GlobalCanvas : public Util::SingletonFixture<GlobalCanvas> {
public:
    static constexpr const char* TEMPLATE_NAME = "Game/GlobalCanvas";

    // Built from the "Game/GlobalCanvas" template on first need.
    Engine::Canvas* GetCanvas();
    // Moves `attachObj` under the overlay without keeping its world position.
    void Attach(Engine::GameObject* attachObj);

    // Registers the built-in overlay template (idempotent).
    static void RegisterTemplate();

private:
    Engine::ObjectRef<Engine::Canvas> _canvas;
};

}  // namespace Zelvin::Game

namespace Zelvin::Game::TransitionSceneAnimater {

// Two phases: out covers the screen, in uncovers it; each reports its end once.
class ITransitionSceneAnimater {
public:
    virtual ~ITransitionSceneAnimater() = default;
    virtual void Initialize() = 0;
    virtual void PlayIn(std::function<void()> onFinished) = 0;
    virtual void PlayOut(std::function<void()> onFinished) = 0;
    virtual void Release() = 0;
};

class TransitionSceneAnimaterBase : public ITransitionSceneAnimater {
public:
    std::function<void()> onFinishedCallBack;

    // Clears the stored callback before calling it, so it runs at most once.
    void InvokeCallBack() {
        if (!onFinishedCallBack) return;
        auto callback = std::move(onFinishedCallBack);
        onFinishedCallBack = nullptr;
        callback();
    }

protected:
    // Routines on the hub outlive a released animater: they check this first.
    std::shared_ptr<TransitionSceneAnimaterBase*> _alive =
        std::make_shared<TransitionSceneAnimaterBase*>(this);
};

// The default: a black full-screen image faded over animationTime seconds of scaled frame time.
class FadeAnimater : public TransitionSceneAnimaterBase {
public:
    float animationTime = 0.0f;

    ~FadeAnimater() override;
    void Initialize() override;
    void PlayIn(std::function<void()> onFinished) override;
    void PlayOut(std::function<void()> onFinished) override;
    void Release() override;

    [[nodiscard]] Engine::Image* GetImage() const { return _image.Get(); }

private:
    static Engine::Routine FadeRoutine(std::weak_ptr<TransitionSceneAnimaterBase*> alive, bool cover);
    void SetAlpha(float alpha);

    Engine::ObjectRef<Engine::Image> _image;
};

}  // namespace Zelvin::Game::TransitionSceneAnimater

namespace Zelvin::Game::Scene {

// Chooses the animation of each phase: the one-shot animater of the running transition, else the
// slot of its kind.
class TransitionSceneAnimationManager : public Util::SingletonFixture<TransitionSceneAnimationManager> {
public:
    using Animater = TransitionSceneAnimater::ITransitionSceneAnimater;

    ~TransitionSceneAnimationManager() override;

    void PlayTransitionSceneOut(std::function<void()> onFinished);
    void PlayTransitionSceneIn(std::function<void()> onFinished);
    void PlayTransitionPrefabSceneOut(std::function<void()> onFinished);
    void PlayTransitionPrefabSceneIn(std::function<void()> onFinished);
    static void PlayIn(Animater* animater, std::function<void()> onFinished);
    static void PlayOut(Animater* animater, std::function<void()> onFinished);

    void SetTransitionSceneAnimater(AnimaterPtr animater) {
        SetAnimater(_sceneTransitionAnimater, std::move(animater));
    }
    void SetTransitionPrefabSceneAnimater(AnimaterPtr animater) {
        SetAnimater(_prefabSceneTransitionAnimater, std::move(animater));
    }
    void SetHighPriorityAnimater(AnimaterPtr animater) {
        SetAnimater(_highPriorityShotAnimater, std::move(animater));
    }

    template <class T>
    std::shared_ptr<T> SetTransitionSceneAnimater() {
        auto created = CreateAnimater<T>();
        SetTransitionSceneAnimater(created);
        return created;
    }
    template <class T>
    std::shared_ptr<T> SetTransitionPrefabSceneAnimater() {
        auto created = CreateAnimater<T>();
        SetTransitionPrefabSceneAnimater(created);
        return created;
    }
    template <class T>
    static std::shared_ptr<T> CreateAnimater() {
        auto created = std::make_shared<T>();
        created->Initialize();
        return created;
    }

    [[nodiscard]] Animater* sceneTransitionAnimater() const { return _sceneTransitionAnimater.get(); }
    [[nodiscard]] Animater* prefabSceneTransitionAnimater() const {
        return _prefabSceneTransitionAnimater.get();
    }
    [[nodiscard]] Animater* highPriorityShotAnimater() const { return _highPriorityShotAnimater.get(); }

protected:
    void Awake() override;

private:
    static void SetAnimater(AnimaterPtr& slot, AnimaterPtr newAnimater);
    [[nodiscard]] Animater* Choose(const AnimaterPtr& slot) const {
        return _highPriorityShotAnimater ? _highPriorityShotAnimater.get() : slot.get();
    }

    AnimaterPtr _sceneTransitionAnimater;
    AnimaterPtr _prefabSceneTransitionAnimater;
    AnimaterPtr _highPriorityShotAnimater;
};

}  // namespace Zelvin::Game::Scene
