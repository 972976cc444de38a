/*
 * Runs a single transition of a page or an engine scene: covering the screen, loading or removing,
 * revealing the result, and telling event handlers about each point on the way. The Execute
 * variants reset the operator and start a new TransitionState, which is given the operator to work
 * on. Animations and loads finish later through callbacks that hold the operator weakly, so it has
 * to be owned by a shared_ptr and kept alive until the end. _isProgressing and the cancellation
 * token decide whether such a late callback still counts. The derived operators supply the
 * animations, the events and what happens to the old screens.
 */
#include "scene/TransitionOperator.h"

#include "Core/Resources.h"
#include "app/MainThreadDelegator.h"
#include "app/SceneObjectManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneServices.h"
#include "scene/TransitionSceneAnimater.h"

namespace Zelvin::Game::Scene {

namespace {
// Keeps an operator alive until the next hub step, so a callback that makes its controller drop
// it cannot destroy it (and its state machine) while they are still on the stack.
Engine::Routine HoldUntilNextStep(std::shared_ptr<TransitionOperatorCore> held) {
    // The shared_ptr is taken by value, so the suspended routine itself owns the operator until
    // this wait is over.
    co_await Engine::NextFrame{};
    held.reset();
}

void HoldBriefly(TransitionOperatorCore& self) {
    // An operator not owned by a shared_ptr locks to null and is not held; the same goes when
    // there is no delegator to run the routine.
    auto held = self.weak_from_this().lock();
    if (held && MainThreadDelegator::Exists())
        MainThreadDelegator::Instance()->StartRoutine(HoldUntilNextStep(std::move(held)));
}
}  // namespace

void TransitionOperatorCore::Initialize(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
    SetParam(std::move(transitionParam));
    _isProgressing = true;
    _onFinishCallBack = std::move(onFinish);
    state = std::make_shared<TransitionState>(this);
    // A load left over from an earlier run still holds the old token. Marking it before it is
    // replaced makes that load's result be discarded instead of being taken for this run's.
    if (_cancellation) _cancellation->cancelled = true;
    _cancellation = std::make_shared<LoadCancellation>();
}

void TransitionOperatorCore::Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
    Initialize(std::move(transitionParam), std::move(onFinish));
    InvokeEventTransitionSceneRequest();
    // Without a parameter the stopper counts as disabled.
    state->Start(param() && param()->isStopperEnable);
}

void TransitionOperatorCore::ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
    Initialize(std::move(transitionParam), std::move(onFinish));
    InvokeEventTransitionSceneRequest();
    state->StartOuting();
}

// Unlike the other two variants, this one raises no request event.
void TransitionOperatorCore::ExecuteSkipAnimation(TransitionParamPtr transitionParam,
                                                  OnTransitionFinish onFinish) {
    Initialize(std::move(transitionParam), std::move(onFinish));
    state->StartAnimationSkip();
}

void TransitionOperatorCore::Stop() {
    // There is no state before the first run, so an early Stop does nothing.
    if (state) state->Stop();
}

void TransitionOperatorCore::Abort() {
    HoldBriefly(*this);
    if (state) state->Abort();
    // Animation callbacks check this flag, so one arriving after an abort neither raises its event
    // nor continues the transition.
    _isProgressing = false;
    // A loader still running must not place a page over whatever the game went to instead.
    if (_cancellation) _cancellation->cancelled = true;
}

void TransitionOperatorCore::PlayOut(std::function<void()> onFinish) {
    InvokeEventOutAnimationBegin();
    // The animation may outlast the operator. If the operator has been dropped or aborted by the
    // time it ends, the callback returns without calling onFinish.
    std::weak_ptr<TransitionOperatorCore> self = weak_from_this();
    PlayOutAnimation([self, onFinish = std::move(onFinish)] {
        auto live = self.lock();
        if (!live || !live->_isProgressing) return;
        // Comes before the event, so with isForceClear set the early release has been made by the
        // time handlers hear that the animation is over.
        live->OnOutAnimationFinish();
        live->InvokeEventOutAnimationFinish();
        if (onFinish) onFinish();
    });
}

void TransitionOperatorCore::PlayIn(std::function<void()> onFinish) {
    // Hiding goes first, so a page that ShowScene brings back is not hidden again. Both run before
    // the animation begins to reveal the screen.
    HideScene();
    ShowScene();
    InvokeEventInAnimationBegin();
    std::weak_ptr<TransitionOperatorCore> self = weak_from_this();
    PlayInAnimation([self, onFinish = std::move(onFinish)] {
        auto live = self.lock();
        if (!live || !live->_isProgressing) return;
        live->InvokeEventInAnimationFinish();
        if (onFinish) onFinish();
    });
}

void TransitionOperatorCore::PreSceneOperate() {
    // Add and Create leave the existing screens in place, so they announce no destruction. Without
    // a loader the operation is treated as a Change, which does.
    const LoadMode mode = loader ? loader->mode() : LoadMode::Change;
    if (mode != LoadMode::Add && mode != LoadMode::Create) InvokeEventDestoryScene();
}

void TransitionOperatorCore::ExecuteSceneOperate(std::function<void()> onFinish) {
    // Having nothing to load is not a failure: the transition simply moves on.
    if (!loader) {
        if (onFinish) onFinish();
        return;
    }
    std::weak_ptr<TransitionOperatorCore> self = weak_from_this();
    // Copies this run's token. Initialize replaces the member on the next run, and the callback
    // must go on judging by the token it started with.
    LoadCancellationPtr cancellation = _cancellation;
    // Read now rather than in the callback, because the loader is shared and CreateOperator may
    // set another mode on it before this load ends.
    const bool isRemove = loader->mode() == LoadMode::Remove;
    LoadFinishCallback loaded = [self, cancellation, isRemove,
                                 onFinish = std::move(onFinish)](ISceneRoot* root) {
        auto live = self.lock();
        if (!live || (cancellation && cancellation->cancelled)) {
            // A late delivery of an aborted transition is destroyed, never shown.
            if (root && root->gameObj()) Engine::Object::Destroy(root->gameObj());
            return;
        }
        // The old or removed screens are dealt with before the new root is stored and created.
        live->PostLoadScene();
        live->_operatedSceneRoot = root;
        live->OnLoadFinish(root, isRemove);
        // Read back through the reference instead of using root, so a root destroyed by the steps
        // above is skipped. For a null root, neither Create nor the create event happens.
        if (ISceneRoot* created = live->_operatedSceneRoot.Get()) {
            const TransitionParamPtr& p = live->param();
            created->Create(p ? p->transferParam : nullptr, p ? p->sceneName : std::string());
            // Raised after Create, so handlers meet a root that already has its transfer
            // parameter.
            live->InvokeEventCreateScene();
        }
        if (onFinish) onFinish();
    };
    MainThreadDelegator::Instance()->StartRoutine(loader->Load(param(), std::move(loaded), cancellation));
}

// No root counts as finished; otherwise a transition without a new screen, such as a removal,
// could wait forever.
bool TransitionOperatorCore::IsSceneInitializeFinish() {
    ISceneRoot* root = _operatedSceneRoot.Get();
    return !root || root->isLoadingFinish();
}

// The event goes out before the callback, and both run while the operator still counts as
// progressing. The operator is held first because the callback may make its controller let go of
// it.
void TransitionOperatorCore::OnStateFinish() {
    HoldBriefly(*this);
    InvokeEventTransitionSceneFinish();
    if (_onFinishCallBack) {
        const TransitionParamPtr& p = param();
        _onFinishCallBack(p ? p->sceneName : std::string(), _operatedSceneRoot.Get());
    }
    _isProgressing = false;
}

void TransitionOperatorCore::ReleaseScenePreCreate() {
    // The download service is optional; without one there is nothing to release.
    if (auto* downloads = SceneServices::downloads()) downloads->ReleaseBeforeCreate();
}

void TransitionOperatorCore::ReleaseScenePostCreate() {
    // Goes first, so that whatever it lets go of can be unloaded by the call below.
    SceneObjectManager::Instance().AutoRelease();
    Engine::Resources::UnloadUnusedAssets();
}

// Pages.

void PrefabSceneTransitionOperatorBase::PlayOutAnimation(std::function<void()> onFinish) {
    TransitionSceneAnimationManager::Instance()->PlayTransitionPrefabSceneOut(std::move(onFinish));
}

void PrefabSceneTransitionOperatorBase::PlayInAnimation(std::function<void()> onFinish) {
    TransitionSceneAnimationManager::Instance()->PlayTransitionPrefabSceneIn(std::move(onFinish));
}

// The two release steps sit on either side of the load: this one after the screen is covered, the
// one in OnLoadFinish after the new root has arrived. Both depend on isForceClear.
void PrefabSceneTransitionOperatorBase::OnOutAnimationFinish() {
    if (transitionParam && transitionParam->isForceClear) ReleaseScenePreCreate();
}

void PrefabSceneTransitionOperatorBase::OnLoadFinish(ISceneRoot*, bool) {
    if (transitionParam && transitionParam->isForceClear) ReleaseScenePostCreate();
}

void PrefabSceneTransitionOperatorBase::HideScene() {
    if (transitionParam && transitionParam->hideSceneType != HideSceneType::NONE)
        SceneManager::Instance()->HidePrefabScenes(transitionParam->hideSceneType);
}

SceneEventHandler::HandlerParam PrefabSceneTransitionOperatorBase::CreateHandlerParam() {
    // On a newly created operator the root is null until the load delivers one, so handlers of the
    // request and the out animation get only the name.
    return {transitionParam ? transitionParam->nextSceneName : std::string(), _operatedSceneRoot.Get()};
}

// A parent chosen by the caller is kept. Otherwise the new page takes the parent of the last
// current root, and if that root has been destroyed the parent stays unset.
void PrefabSceneTransitionOperatorBase::UpdateNextSceneRootParent() {
    if (!transitionParam || transitionParam->nextSceneRootParent ||
        transitionParam->currentSceneRoots.empty())
        return;
    ISceneRoot* last = transitionParam->currentSceneRoots.back().Get();
    Engine::GameObject* go = last ? last->gameObj() : nullptr;
    if (go) transitionParam->nextSceneRootParent = go->GetTransform()->Parent();
}

// Each hook calls every active handler of its interface with a new parameter.
#define ZELVIN_EVENT_HOOK(Operator, Hook, Interface, Operation)                                          \
    void Operator::Hook() {                                                                              \
        InvokeEvent<SceneEventHandler::Interface>(                                                       \
            [this](SceneEventHandler::Interface& handler) { handler.Operation(CreateHandlerParam()); }); \
    }
// Fixes the operator class for the page hooks below. Each line names the hook that the core calls,
// the handler interface and the method on it.
#define ZELVIN_PAGE_EVENT(Hook, Interface, Operation) \
    ZELVIN_EVENT_HOOK(PrefabSceneTransitionOperatorBase, Hook, Interface, Operation)
ZELVIN_PAGE_EVENT(InvokeEventTransitionSceneRequest, ITransitionPrefabSceneRequestEventHandler,
                  OnTransitionSceneRequest)
ZELVIN_PAGE_EVENT(InvokeEventOutAnimationBegin, IPrefabSceneOutAnimationBeginEventHandler,
                  OnOutAnimationBegin)
ZELVIN_PAGE_EVENT(InvokeEventOutAnimationFinish, IPrefabSceneOutAnimationFinishEventHandler,
                  OnOutAnimationFinish)
ZELVIN_PAGE_EVENT(InvokeEventDestoryScene, IDestoryPrefabSceneEventHandler, OnDestoryScene)
ZELVIN_PAGE_EVENT(InvokeEventCreateScene, ICreatePrefabSceneEventHandler, OnCreateScene)
ZELVIN_PAGE_EVENT(InvokeEventInAnimationBegin, IPrefabSceneInAnimationBeginEventHandler, OnInAnimationBegin)
ZELVIN_PAGE_EVENT(InvokeEventInAnimationFinish, IPrefabSceneInAnimationFinishEventHandler,
                  OnInAnimationFinish)
ZELVIN_PAGE_EVENT(InvokeEventTransitionSceneFinish, ITransitionPrefabSceneFinishEventHandler,
                  OnTransitionSceneFinish)
#undef ZELVIN_PAGE_EVENT

void ChangePrefabSceneTransitionOperator::PostLoadScene() {
    // Has to come before the loop, since the parent is read from one of the roots about to be
    // destroyed.
    UpdateNextSceneRootParent();
    if (!transitionParam) return;
    // References of roots already destroyed come back null and are passed over.
    for (const auto& current : transitionParam->currentSceneRoots) {
        ISceneRoot* root = current.Get();
        if (Engine::GameObject* go = root ? root->gameObj() : nullptr) Engine::Object::Destroy(go);
    }
}

void RemovePrefabSceneTransitionOperator::PostLoadScene() {
    // Only a PrefabSceneRemoveParam names a root to remove; with another parameter type the cast
    // gives null and nothing is destroyed.
    auto remove = std::dynamic_pointer_cast<PrefabSceneRemoveParam>(transitionParam);
    ISceneRoot* root = remove ? remove->removeRoot.Get() : nullptr;
    if (Engine::GameObject* go = root ? root->gameObj() : nullptr) Engine::Object::Destroy(go);
}

// The page below may have been hidden while it was covered, so it is shown again before the in
// animation starts.
void RemovePrefabSceneTransitionOperator::ShowScene() {
    if (ISceneRoot* below = transitionParam ? transitionParam->nextSceneRoot.Get() : nullptr) below->Show();
}

// A removal is reported with the page that comes to the front, not with _operatedSceneRoot, which
// stands for a loaded screen.
SceneEventHandler::HandlerParam RemovePrefabSceneTransitionOperator::CreateHandlerParam() {
    if (!transitionParam) return {};
    return {transitionParam->nextSceneName, transitionParam->nextSceneRoot.Get()};
}

// Engine scenes.

void SceneTransitionOperator::PlayOutAnimation(std::function<void()> onFinish) {
    TransitionSceneAnimationManager::Instance()->PlayTransitionSceneOut(std::move(onFinish));
}

void SceneTransitionOperator::PlayInAnimation(std::function<void()> onFinish) {
    TransitionSceneAnimationManager::Instance()->PlayTransitionSceneIn(std::move(onFinish));
}

void SceneTransitionOperator::HideScene() {
    if (transitionParam && transitionParam->hideSceneType != HideSceneType::NONE)
        SceneManager::Instance()->HideScenes(transitionParam->hideSceneType);
}

// One class serves all modes of engine scenes, so the loader's mode is checked here where pages
// have a separate remove operator.
void SceneTransitionOperator::ShowScene() {
    if (loader && loader->mode() == LoadMode::Remove && transitionParam) {
        if (ISceneRoot* below = transitionParam->nextSceneRoot.Get()) below->Show();
    }
}

SceneEventHandler::HandlerParam SceneTransitionOperator::CreateHandlerParam() {
    if (!transitionParam) return {};
    // The mode is read again for each event, so it has to stay unchanged on the loader for the
    // whole transition.
    const bool isRemove = loader && loader->mode() == LoadMode::Remove;
    return {transitionParam->nextSceneName,
            isRemove ? transitionParam->nextSceneRoot.Get() : _operatedSceneRoot.Get()};
}

// The engine scene counterpart of the page hooks: the same points in a transition, but separate
// handler interfaces, so page handlers are not called for engine scenes.
#define ZELVIN_ENGINE_SCENE_EVENT(Hook, Interface, Operation) \
    ZELVIN_EVENT_HOOK(SceneTransitionOperator, Hook, Interface, Operation)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventTransitionSceneRequest, ITransitionSceneRequestEventHandler,
                          OnTransitionSceneRequest)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventOutAnimationBegin, ISceneOutAnimationBeginEventHandler,
                          OnOutAnimationBegin)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventOutAnimationFinish, ISceneOutAnimationFinishEventHandler,
                          OnOutAnimationFinish)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventDestoryScene, IDestorySceneEventHandler, OnDestoryScene)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventCreateScene, ICreateSceneEventHandler, OnCreateScene)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventInAnimationBegin, ISceneInAnimationBeginEventHandler, OnInAnimationBegin)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventInAnimationFinish, ISceneInAnimationFinishEventHandler,
                          OnInAnimationFinish)
ZELVIN_ENGINE_SCENE_EVENT(InvokeEventTransitionSceneFinish, ITransitionSceneFinishEventHandler,
                          OnTransitionSceneFinish)
#undef ZELVIN_ENGINE_SCENE_EVENT
#undef ZELVIN_EVENT_HOOK

}  // namespace Zelvin::Game::Scene
