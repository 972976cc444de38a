/*
 * Runs page and engine-scene transitions: a request becomes a param, an operator is built for it,
 * and a finish callback updates the list of live roots. Two records are kept apart: _sceneRoots
 * holds the screens that are live now, while _sceneStack holds the params needed to go back. The
 * history is adjusted when a transition starts, the roots only when it finishes. Operators are
 * stored before they are executed, and the callback must be on the param before
 * ExecuteSceneOperate copies it.
 */
#include "scene/SceneTransitionController.h"

#include <algorithm>

#include "Core/Scene.h"
#include "scene/TransitionSceneAnimater.h"

namespace Zelvin::Game::Scene {

// Const so that plain queries can call it too, yet it erases entries: pointers and references into
// _sceneRoots do not survive the call.
void SceneTransitionControllerBase::PruneDestroyedRoots() const {
    std::erase_if(_sceneRoots, [](const SceneRootInfo& info) { return info.IsGone(); });
}

bool SceneTransitionControllerBase::canPopScene() const {
    // Pruning first keeps a destroyed screen from counting: two entries with one gone answer
    // false, and BackOrPopScene then uses the history.
    PruneDestroyedRoots();
    return _sceneRoots.size() > 1;
}

void SceneTransitionControllerBase::Abort() {
    if (_transitionOperator) _transitionOperator->Abort();
    _transitionOperator.reset();
}

void SceneTransitionControllerBase::HideScenes(HideSceneType type) {
    PruneDestroyedRoots();
    // Loops over a copy, so a Hide that changes the list of roots cannot invalidate the iteration.
    // Roots whose object is gone or about to be destroyed are skipped.
    for (const auto& info : std::vector<SceneRootInfo>(_sceneRoots)) {
        if (ISceneRoot* root = info.sceneRoot.Get(); root && root->gameObj()) root->Hide(type);
    }
}

// A forced change can arrive while an operator still runs. That operator moves to
// _earlierOperators, which keeps a reference to it, and is let go on a later call once it no
// longer progresses.
void SceneTransitionControllerBase::SetOperator(std::shared_ptr<ITransitionOperator> ope) {
    std::erase_if(_earlierOperators, [](const auto& earlier) { return !earlier->isProgressing(); });
    if (_transitionOperator && _transitionOperator->isProgressing())
        _earlierOperators.push_back(std::move(_transitionOperator));
    _transitionOperator = std::move(ope);
}

void SceneTransitionControllerBase::ExecuteSceneOperate(const std::shared_ptr<ITransitionOperator>& ope,
                                                        const TransitionParamPtr& param) {
    latestTransitionParam = param;
    // A name already in the history cuts the stack back to it, whatever isPushStack says. With A,
    // B, C and a change to B the result is A, B, and B keeps its older param. Only an unknown name
    // is pushed, and only when isPushStack is set.
    if (_sceneStack.Contains(param->sceneName)) {
        _sceneStack.RemoveAtFromSceneNameToLast(param->sceneName);
    } else if (param->isPushStack) {
        PushSceneStack(param);
    }
    if (param->animater)
        TransitionSceneAnimationManager::Instance()->SetHighPriorityAnimater(param->animater);
    // Copied into the closure, so a later change to the param's callback, as when BackScene reuses
    // the param, does not affect this run.
    OnTransitionFinish onFinish = param->onTransitionFinish;
    OnTransitionFinish finish = [onFinish](const std::string& sceneName, ISceneRoot* newScene) {
        // Reset before the caller's callback: that callback may start another transition with its
        // own animater, which a later reset would wipe out. The Exists test covers a finish that
        // arrives when the animation manager is gone.
        if (TransitionSceneAnimationManager::Exists())
            TransitionSceneAnimationManager::Instance()->SetHighPriorityAnimater(nullptr);
        if (onFinish) onFinish(sceneName, newScene);
    };
    if (param->isOuting) {
        ope->ExecuteOuting(param, std::move(finish));
    } else {
        ope->Execute(param, std::move(finish));
    }
}

void SceneTransitionControllerBase::AddSceneRootInfo(std::string rootName, ISceneRoot* sceneRoot) {
    _sceneRoots.emplace_back(std::move(rootName), sceneRoot);
}

bool SceneTransitionControllerBase::IsExistsSceneRoot(const std::string& rootName) const {
    return FindSceneRootInfo(rootName) != nullptr;
}

// Searches from the newest entry, so of two roots with the same name the later one wins. The
// pointer leads into _sceneRoots and is valid only until that list changes.
const SceneRootInfo* SceneTransitionControllerBase::FindSceneRootInfo(const std::string& rootName) const {
    PruneDestroyedRoots();
    for (auto it = _sceneRoots.rbegin(); it != _sceneRoots.rend(); ++it) {
        if (it->rootName == rootName) return &*it;
    }
    return nullptr;
}

void SceneTransitionControllerBase::RemoveSceneRootInfo(const std::string& rootName) {
    for (auto it = _sceneRoots.rbegin(); it != _sceneRoots.rend(); ++it) {
        if (it->rootName == rootName) {
            // The base of a reverse iterator lies one element further on, hence the step first.
            // For the last of three entries, base() is the end, while std::next(it).base() is
            // index 2, the match itself.
            _sceneRoots.erase(std::next(it).base());
            return;
        }
    }
}

std::vector<SceneRootInfo> SceneTransitionControllerBase::sceneRoots() const {
    PruneDestroyedRoots();
    return _sceneRoots;
}

void SceneTransitionControllerBase::PushSceneStack(const TransitionParamPtr& param) {
    _sceneStack.Push(param->sceneName, param);
}

// The first Pop discards the current screen, the second returns the one before it. From A, B, C it
// returns B and leaves A; B comes back when the transition pushes it again. Callers check for at
// least two entries first.
TransitionParamPtr SceneTransitionControllerBase::PopPrevSceneInfo() {
    _sceneStack.Pop();
    return _sceneStack.Pop();
}

// Names the screen that will be on top afterwards. For a change or an add that is the requested
// one, whose root does not exist yet. For a removal from A, B, C it is B when C goes, but C when A
// goes. Removing the only root gives an empty result.
NextSceneInfo SceneTransitionControllerBase::CreateNextSceneInfo(const std::string& operateSceneName,
                                                                 bool isRemoveScene) const {
    if (!isRemoveScene) return {operateSceneName, nullptr};
    PruneDestroyedRoots();
    if (_sceneRoots.empty()) return {};
    const SceneRootInfo& last = _sceneRoots.back();
    if (last.rootName != operateSceneName) return {last.rootName, last.sceneRoot.Get()};
    if (_sceneRoots.size() < 2) return {};
    const SceneRootInfo& below = _sceneRoots[_sceneRoots.size() - 2];
    return {below.rootName, below.sceneRoot.Get()};
}

// Pages.

void PrefabSceneTransitionController::Initialize() {
    for (IPrefabSceneRoot* found : Engine::FindObjectsOfType<IPrefabSceneRoot>()) {
        // Only the plain page root, not a typed page.
        if (auto* plain = dynamic_cast<PrefabSceneRoot<>*>(found)) {
            // The page found at start-up is tracked under this fixed label, so a lookup by its own
            // scene name does not find it.
            AddSceneRootInfo("initPrefabScene", plain);
            break;
        }
    }
    auto loader = std::make_shared<ResourcesPrefabSceneLoader>();
    loader->setMode(LoadMode::Change);
    SetLoader(std::move(loader));
}

namespace {
// A page placed inside another page belongs to its host: the host owns its history entry, its
// back key and its release.
bool IsHostedPage(const ISceneRoot& root) {
    Engine::GameObject* go = root.gameObj();
    // Starts at the parent, because the page's own object carries the same component and would
    // otherwise count as its host.
    for (Engine::Transform* t = go ? go->GetTransform()->Parent() : nullptr; t; t = t->Parent()) {
        if (t->GetGameObject()->GetComponent<IPrefabSceneRoot>()) return true;
    }
    return false;
}
}  // namespace

// Joins the pages found by the engine's search with tracked roots that the search did not return.
// The seen list holds raw pointers, so a page known to both sides is listed once.
std::vector<SceneRootRef> PrefabSceneTransitionController::FindSceneRoots() const {
    std::vector<SceneRootRef> roots;
    std::vector<ISceneRoot*> seen;
    for (IPrefabSceneRoot* found : Engine::FindObjectsOfType<IPrefabSceneRoot>()) {
        if (auto* root = dynamic_cast<ISceneRoot*>(found); root && !IsHostedPage(*root)) {
            roots.emplace_back(root);
            seen.push_back(root);
        }
    }
    PruneDestroyedRoots();
    for (const auto& info : _sceneRoots) {
        ISceneRoot* root = info.sceneRoot.Get();
        if (root && std::find(seen.begin(), seen.end(), root) == seen.end()) {
            roots.emplace_back(root);
            seen.push_back(root);
        }
    }
    return roots;
}

std::shared_ptr<PrefabSceneTransitionParam> PrefabSceneTransitionController::CreateTransitionParam(
    const ChangePrefabSceneParam& request, bool isRemoveScene) {
    auto param = request.CreateTransitionParam();
    // Gathered before the operator runs, so the new page is not among the current ones.
    param->currentSceneRoots = FindSceneRoots();
    NextSceneInfo next = CreateNextSceneInfo(param->sceneName, isRemoveScene);
    param->nextSceneName = next.sceneName;
    param->nextSceneRoot = next.sceneRoot;
    return param;
}

void PrefabSceneTransitionController::StartChange(const std::shared_ptr<PrefabSceneTransitionParam>& param) {
    param->onTransitionFinish = [this](const std::string& name, ISceneRoot* root) {
        OnChangeSceneFinish(name, root);
    };
    auto ope = CreateOperator<ChangePrefabSceneTransitionOperator>(_sceneLoader, LoadMode::Change);
    // Stored before execution: if the run itself started another transition, storing afterwards
    // would put this older operator in the newer one's place.
    SetOperator(ope);
    ExecuteSceneOperate(ope, param);
}

void PrefabSceneTransitionController::ChangeScene(const ChangePrefabSceneParam& request) {
    // A request made during a running transition is dropped, not queued.
    if (isProgressing()) return;
    auto param = CreateTransitionParam(request, false);
    param->isOuting = false;
    StartChange(param);
}

// Has no progress test. An operator that is still running is kept alive by SetOperator while the
// new one starts.
void PrefabSceneTransitionController::ChangeSceneForce(const ChangePrefabSceneParam& request) {
    auto param = CreateTransitionParam(request, false);
    param->isStopperEnable = false;
    param->isOuting = false;
    StartChange(param);
}

void PrefabSceneTransitionController::ChangeSceneOuting(const ChangePrefabSceneParam& request) {
    if (_transitionOperator) _transitionOperator->Stop();
    auto param = CreateTransitionParam(request, false);
    param->isOuting = true;
    // Checks the request's dynamic type. A page built from a template gets no new history entry
    // here, so going back later does not lead to it.
    if (dynamic_cast<const ChangePrefabSceneParamWithPrefab*>(&request)) param->isPushStack = false;
    StartChange(param);
}

void PrefabSceneTransitionController::AddScene(const ChangePrefabSceneParam& request) {
    if (isProgressing()) return;
    auto param = CreateTransitionParam(request, false);
    param->isOuting = false;
    // An added page lives only in the list of roots. PopScene takes it off again, and the history
    // needs no entry for it.
    param->isPushStack = false;
    param->onTransitionFinish = [this](const std::string& name, ISceneRoot* root) {
        OnAddSceneFinish(name, root);
    };
    auto ope = CreateOperator<AddPrefabSceneTransitionOperator>(_sceneLoader, LoadMode::Add);
    SetOperator(ope);
    ExecuteSceneOperate(ope, param);
}

void PrefabSceneTransitionController::CreateScene(const ChangePrefabSceneParam& request,
                                                  std::function<void()> onFinish) {
    auto param = CreateTransitionParam(request, false);
    param->isOuting = false;
    CreateScene(param, std::move(onFinish));
}

// Bypasses ExecuteSceneOperate, so it sets latestTransitionParam itself and starts the history
// afresh instead of cutting it back. No high-priority animater is set, since the animation is
// skipped.
void PrefabSceneTransitionController::CreateScene(const std::shared_ptr<PrefabSceneTransitionParam>& param,
                                                  std::function<void()> onFinish) {
    latestTransitionParam = param;
    _sceneStack.Clear();
    if (param->isPushStack) PushSceneStack(param);
    if (_sceneLoader) _sceneLoader->setMode(LoadMode::Create);
    // There is one slot: a second create before the first has finished replaces the first one's
    // callback.
    onCreateFinish = std::move(onFinish);
    auto ope = std::make_shared<ChangePrefabSceneTransitionOperator>();
    ope->SetSceneLoader(_sceneLoader);
    SetOperator(ope);
    ope->ExecuteSkipAnimation(
        param, [this](const std::string& name, ISceneRoot* root) { OnCreateSceneFinish(name, root); });
}

// The info must not refer into _sceneRoots: CreateNextSceneInfo prunes that list while the name is
// still in use. Both callers therefore pass a copy.
void PrefabSceneTransitionController::Remove(const SceneRootInfo& info, AnimaterPtr animater) {
    auto param = std::make_shared<PrefabSceneRemoveParam>();
    param->sceneName = info.rootName;
    param->removeRoot = info.sceneRoot;
    param->onTransitionFinish = [this](const std::string& name, ISceneRoot* root) {
        OnRemoveSceneFinish(name, root);
    };
    param->animater = std::move(animater);
    NextSceneInfo next = CreateNextSceneInfo(info.rootName, true);
    param->nextSceneName = next.sceneName;
    param->nextSceneRoot = next.sceneRoot;
    auto ope = CreateOperator<RemovePrefabSceneTransitionOperator>(_sceneLoader, LoadMode::Remove);
    SetOperator(ope);
    ExecuteSceneOperate(ope, param);
}

void PrefabSceneTransitionController::PopScene(AnimaterPtr animater) {
    PruneDestroyedRoots();
    // The last page is never popped, so at least one stays on screen.
    if (_sceneRoots.size() <= 1) return;
    SceneRootInfo top = _sceneRoots.back();
    Remove(top, std::move(animater));
}

void PrefabSceneTransitionController::RemoveScene(const std::string& removeScene, AnimaterPtr animater) {
    const SceneRootInfo* info = FindSceneRootInfo(removeScene);
    if (!info) return;
    SceneRootInfo copy = *info;
    Remove(copy, std::move(animater));
}

void PrefabSceneTransitionController::BackScene(AnimaterPtr animater) {
    if (_sceneStack.count() <= 1) return;
    auto param = std::dynamic_pointer_cast<PrefabSceneTransitionParam>(PopPrevSceneInfo());
    if (!param) return;
    // The param comes from an earlier run and still lists the roots of that time, so they are
    // gathered again.
    param->currentSceneRoots = FindSceneRoots();
    param->isOuting = false;
    // PopPrevSceneInfo took this entry off the history; the flag makes ExecuteSceneOperate put it
    // back as the current one.
    param->isPushStack = true;
    param->animater = std::move(animater);
    StartChange(param);
}

// Added pages go first: with a page on top of another, the top one is removed, and the history is
// used only when a single root is left.
void PrefabSceneTransitionController::BackOrPopScene(AnimaterPtr animater) {
    if (!canPopScene()) {
        BackScene(std::move(animater));
    } else {
        PopScene(std::move(animater));
    }
}

void PrefabSceneTransitionController::OnChangeSceneFinish(const std::string& sceneName,
                                                          ISceneRoot* newScene) {
    // A change replaces everything, so added pages lose their entries together with the old page.
    _sceneRoots.clear();
    AddSceneRootInfo(sceneName, newScene);
}

void PrefabSceneTransitionController::OnCreateSceneFinish(const std::string& sceneName,
                                                          ISceneRoot* newScene) {
    OnChangeSceneFinish(sceneName, newScene);
    if (onCreateFinish) {
        // Moved out and cleared before the call, so the callback runs once and may itself start
        // another create without its new callback being erased.
        auto callback = std::move(onCreateFinish);
        onCreateFinish = nullptr;
        callback();
    }
}

// Engine scenes.

void SceneTransitionController::Initialize() {
    for (ILargeSceneRoot* found : Engine::FindObjectsOfType<ILargeSceneRoot>()) {
        if (auto* plain = dynamic_cast<SceneRoot<>*>(found)) {
            AddSceneRootInfo("initScene", plain);
            break;
        }
    }
    auto loader = std::make_shared<BasicSceneLoader>();
    loader->setMode(LoadMode::Change);
    SetLoader(std::move(loader));
}

std::shared_ptr<SceneTransitionParam> SceneTransitionController::CreateTransitionParam(
    const ChangeSceneParam& request) {
    auto param = request.CreateTransitionParam();
    NextSceneInfo next = CreateNextSceneInfo(param->sceneName, false);
    param->nextSceneName = next.sceneName;
    param->nextSceneRoot = next.sceneRoot;
    return param;
}

void SceneTransitionController::Start(const std::shared_ptr<SceneTransitionParam>& param, LoadMode mode) {
    // A callback set by the caller is kept. RemoveScene relies on this: in Remove mode the
    // fallback would be OnChangeSceneFinish, which clears the whole list of roots instead of
    // taking one out.
    if (!param->onTransitionFinish) {
        if (mode == LoadMode::Add) {
            param->onTransitionFinish = [this](const std::string& name, ISceneRoot* root) {
                AddSceneRootInfo(name, root);
            };
        } else {
            param->onTransitionFinish = [this](const std::string& name, ISceneRoot* root) {
                OnChangeSceneFinish(name, root);
            };
        }
    }
    auto ope = CreateOperator<SceneTransitionOperator>(_sceneLoader, mode);
    SetOperator(ope);
    ExecuteSceneOperate(ope, param);
}

void SceneTransitionController::ChangeScene(const ChangeSceneParam& request) {
    if (isProgressing()) return;
    auto param = CreateTransitionParam(request);
    param->isOuting = false;
    Start(param, LoadMode::Change);
}

void SceneTransitionController::ChangeSceneForce(const ChangeSceneParam& request) {
    auto param = CreateTransitionParam(request);
    // A forced change also opts out of the stopper, besides skipping the progress test.
    param->isStopperEnable = false;
    param->isOuting = false;
    Start(param, LoadMode::Change);
}

void SceneTransitionController::ChangeSceneOuting(const ChangeSceneParam& request) {
    // Must come before SetOperator, which puts the new operator in this slot.
    if (_transitionOperator) _transitionOperator->Stop();
    auto param = CreateTransitionParam(request);
    param->isOuting = true;
    Start(param, LoadMode::Change);
}

void SceneTransitionController::AddScene(const ChangeSceneParam& request) {
    if (isProgressing()) return;
    auto param = CreateTransitionParam(request);
    param->isOuting = false;
    param->isPushStack = false;
    Start(param, LoadMode::Add);
}

void SceneTransitionController::PopScene(AnimaterPtr animater) {
    PruneDestroyedRoots();
    if (_sceneRoots.size() <= 1) return;
    RemoveScene(_sceneRoots.back().rootName, std::move(animater));
}

void SceneTransitionController::RemoveScene(const std::string& removeScene, AnimaterPtr animater) {
    if (!IsExistsSceneRoot(removeScene)) return;
    auto param = std::make_shared<SceneTransitionParam>();
    param->sceneName = removeScene;
    // Only the name matters here; the newest root of that name leaves the list once the removal
    // has finished, not when it starts.
    param->onTransitionFinish = [this](const std::string& name, ISceneRoot*) { RemoveSceneRootInfo(name); };
    param->animater = std::move(animater);
    NextSceneInfo next = CreateNextSceneInfo(removeScene, true);
    param->nextSceneName = next.sceneName;
    param->nextSceneRoot = next.sceneRoot;
    Start(param, LoadMode::Remove);
}

void SceneTransitionController::BackScene(AnimaterPtr animater) {
    if (_sceneStack.count() <= 1) return;
    auto param = std::dynamic_pointer_cast<SceneTransitionParam>(PopPrevSceneInfo());
    if (!param) return;
    param->isPushStack = true;
    param->animater = std::move(animater);
    // The reused param may still hold the callback of its first run. Clearing it lets Start
    // install the one for a change.
    param->onTransitionFinish = nullptr;
    Start(param, LoadMode::Change);
}

void SceneTransitionController::BackOrPopScene(AnimaterPtr animater) {
    if (!canPopScene()) {
        BackScene(std::move(animater));
    } else {
        PopScene(std::move(animater));
    }
}

void SceneTransitionController::PushBootSceneStack(const std::string& nextScene, TransferParamPtr param) {
    // Only an empty history takes the boot entry. With it at the bottom, one pushed change makes
    // two entries, which is enough for BackScene to return to the boot scene.
    if (_sceneStack.count() > 0) return;
    PushSceneStack(nextScene, std::move(param));
}

// Records a scene that is already showing: the entry carries only the name and the transfer param,
// and no transition starts.
void SceneTransitionController::PushSceneStack(const std::string& nextScene, TransferParamPtr param) {
    auto entry = std::make_shared<SceneTransitionParam>();
    entry->sceneName = nextScene;
    entry->transferParam = std::move(param);
    SceneTransitionControllerBase::PushSceneStack(entry);
}

void SceneTransitionController::OnChangeSceneFinish(const std::string& sceneName, ISceneRoot* newScene) {
    _sceneRoots.clear();
    AddSceneRootInfo(sceneName, newScene);
    // Current follows full changes only; adding or removing a scene leaves it as it was.
    Current = sceneName;
}

}  // namespace Zelvin::Game::Scene
