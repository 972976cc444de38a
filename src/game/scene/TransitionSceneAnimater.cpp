/*
 * Draws the fades that cover and uncover the screen during a transition, and decides which
 * animater plays each phase. The manager picks the high-priority animater if one is set, or else
 * the slot for the kind of transition, and passes the completion callback on to it. FadeAnimater
 * stores that callback, starts a routine on MainThreadDelegator that changes the image's alpha
 * frame by frame, and calls it back at the end. Its image hangs under the GlobalCanvas overlay,
 * which is created on first use.
 */
#include "scene/TransitionSceneAnimater.h"

#include "Core/GameObject.h"
#include "Core/LayerMask.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Time/Time.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "app/MainThreadDelegator.h"

namespace Zelvin::Game {

void GlobalCanvas::RegisterTemplate() {
    // A template already registered under this name is kept, so one registered earlier replaces
    // the built-in overlay.
    if (Engine::Templates::Contains(TEMPLATE_NAME)) return;
    Engine::Templates::Register(TEMPLATE_NAME, [](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        auto* overlay = root.AddComponent<Engine::Canvas>();
        overlay->renderMode = Engine::RenderMode::ScreenSpaceOverlay;
        // Above every page and popup.
        overlay->sortingOrder = 30000;
    });
}

Engine::Canvas* GlobalCanvas::GetCanvas() {
    // Tries the cached canvas, then one already among this object's children, and only then builds
    // one, so repeated calls do not stack up overlays.
    if (auto* cached = _canvas.Get()) return cached;
    if (auto* found = GetGameObject()->GetComponentInChildren<Engine::Canvas>(true)) {
        _canvas = found;
        return found;
    }
    // Must come before Instantiate, which finds the template by name.
    RegisterTemplate();
    Engine::GameObject* made = Engine::Instantiate(TEMPLATE_NAME, GetTransform());
    _canvas = made ? made->GetComponent<Engine::Canvas>() : nullptr;
    return _canvas.Get();
}

void GlobalCanvas::Attach(Engine::GameObject* attachObj) {
    if (!attachObj) return;
    // Without a canvas the object simply keeps its current parent.
    if (auto* overlay = GetCanvas()) attachObj->GetTransform()->SetParent(overlay->GetTransform(), false);
}

}  // namespace Zelvin::Game

namespace Zelvin::Game::TransitionSceneAnimater {

FadeAnimater::~FadeAnimater() {
    Release();
}

void FadeAnimater::Initialize() {
    auto* go = Engine::GameObject::CreateUI("FadeImage");
    auto* image = go->AddComponent<Engine::Image>();
    GlobalCanvas::Instance()->Attach(go);
    // Sized after attaching, with a fixed extent instead of one derived from the screen.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->GetTransform()))
        rect->SetSizeDelta(Engine::Vector2{3000.0f, 3000.0f});
    image->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Stays inactive until PlayOut or PlayIn turns it on.
    go->SetActive(false);
    go->SetLayer(Engine::LayerMask::NameToLayer("UI"));
    _image = image;
    // Overwrites an earlier value, so a custom duration has to be set after Initialize, and thus
    // after CreateAnimater.
    animationTime = 0.2f;
}

void FadeAnimater::SetAlpha(float alpha) {
    if (auto* image = _image.Get()) {
        Engine::Color colour = image->GetColor();
        colour.a = alpha;
        image->SetColor(colour);
    }
}

void FadeAnimater::PlayOut(std::function<void()> onFinished) {
    // Stored before the routine starts, because the routine reports its end through this field.
    onFinishedCallBack = std::move(onFinished);
    if (auto* image = _image.Get()) {
        image->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        image->GetGameObject()->SetActive(true);
    }
    MainThreadDelegator::Instance()->StartRoutine(FadeRoutine(_alive, true));
}

void FadeAnimater::PlayIn(std::function<void()> onFinished) {
    onFinishedCallBack = std::move(onFinished);
    if (auto* image = _image.Get()) {
        // Starts fully black, so uncovering looks the same whether or not this animater did the
        // covering.
        image->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        image->GetGameObject()->SetActive(true);
    }
    MainThreadDelegator::Instance()->StartRoutine(FadeRoutine(_alive, false));
}

// Static, with a weak handle in place of this, because the animater may be destroyed between
// frames. In that case the routine ends without calling the callback. With animationTime 0.2 and
// frames of 0.08 s, covering sets alpha 0, 0.4 and 0.8, then leaves the loop at t = 0.24 and sets
// 1; uncovering gives 1, 0.6, 0.2, then 0.
Engine::Routine FadeAnimater::FadeRoutine(std::weak_ptr<TransitionSceneAnimaterBase*> alive, bool cover) {
    float t = 0.0f;
    for (;;) {
        auto live = alive.lock();
        if (!live) co_return;
        // The cast holds because this private routine is started only by FadeAnimater's own play
        // methods.
        auto* self = static_cast<FadeAnimater*>(*live);
        // Tested before dividing, so a duration of zero goes straight to the final alpha.
        if (!(t < self->animationTime)) break;
        float ratio = t / self->animationTime;
        self->SetAlpha(cover ? ratio : 1.0f - ratio);
        t += Engine::Time::DeltaTime();
        // Dropped before suspending, so the waiting routine does not extend the life of the handle
        // it tests.
        live.reset();
        co_await Engine::NextFrame{};
    }
    // Sets the exact end value, since the last step in the loop stops short of it.
    if (auto live = alive.lock()) {
        auto* self = static_cast<FadeAnimater*>(*live);
        if (cover) {
            self->SetAlpha(1.0f);
        } else {
            self->SetAlpha(0.0f);
            if (auto* image = self->_image.Get()) image->GetGameObject()->SetActive(false);
        }
    }
    // Leaves the final alpha in place for a frame before the next phase can begin.
    co_await Engine::NextFrame{};
    if (auto live = alive.lock()) (*live)->InvokeCallBack();
}

void FadeAnimater::Release() {
    // Can run twice, by hand and again from the destructor, as the reference is cleared
    // afterwards. A fade still running then has no image to change but still reports its end while
    // the animater lives.
    if (auto* image = _image.Get()) Engine::Object::Destroy(image->GetGameObject());
    _image.Reset();
}

}  // namespace Zelvin::Game::TransitionSceneAnimater

namespace Zelvin::Game::Scene {

using TransitionSceneAnimater::FadeAnimater;

void TransitionSceneAnimationManager::Awake() {
    SingletonFixture::Awake();
    // An instance the base class has marked for destruction must not build fade images of its own.
    if (IsDestroyPending()) return;
    _sceneTransitionAnimater = CreateAnimater<FadeAnimater>();
    _prefabSceneTransitionAnimater = CreateAnimater<FadeAnimater>();
    // Left empty so that Choose falls back to the slot of each kind.
    _highPriorityShotAnimater.reset();
}

TransitionSceneAnimationManager::~TransitionSceneAnimationManager() {
    // Goes through SetAnimater so that Release is called even if someone else still shares the
    // animater.
    SetAnimater(_sceneTransitionAnimater, nullptr);
    SetAnimater(_prefabSceneTransitionAnimater, nullptr);
    SetAnimater(_highPriorityShotAnimater, nullptr);
}

void TransitionSceneAnimationManager::SetAnimater(AnimaterPtr& slot, AnimaterPtr newAnimater) {
    if (slot) {
        auto old = std::move(slot);
        slot.reset();
        // Setting the animater a slot already holds must not release it, or the slot would keep
        // one without its image.
        if (old != newAnimater) old->Release();
    }
    slot = std::move(newAnimater);
}

void TransitionSceneAnimationManager::PlayIn(Animater* animater, std::function<void()> onFinished) {
    if (animater) {
        animater->PlayIn(std::move(onFinished));
    } else if (onFinished) {
        // With no animater the phase ends at once, inside this call, so callers must be ready for
        // the callback before it returns.
        onFinished();
    }
}

void TransitionSceneAnimationManager::PlayOut(Animater* animater, std::function<void()> onFinished) {
    if (animater) {
        animater->PlayOut(std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

void TransitionSceneAnimationManager::PlayTransitionSceneOut(std::function<void()> onFinished) {
    // The choice is made anew for each phase, so an animater changed between out and in takes
    // effect for the second one.
    PlayOut(Choose(_sceneTransitionAnimater), std::move(onFinished));
}
void TransitionSceneAnimationManager::PlayTransitionSceneIn(std::function<void()> onFinished) {
    PlayIn(Choose(_sceneTransitionAnimater), std::move(onFinished));
}
void TransitionSceneAnimationManager::PlayTransitionPrefabSceneOut(std::function<void()> onFinished) {
    PlayOut(Choose(_prefabSceneTransitionAnimater), std::move(onFinished));
}
void TransitionSceneAnimationManager::PlayTransitionPrefabSceneIn(std::function<void()> onFinished) {
    PlayIn(Choose(_prefabSceneTransitionAnimater), std::move(onFinished));
}

}  // namespace Zelvin::Game::Scene
