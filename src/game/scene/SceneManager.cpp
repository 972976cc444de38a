/*
 * Puts one facade in front of two transition controllers, one for engine scenes and one for pages
 * built from prefabs. The convenience overloads pack their arguments into a request object and
 * pass it to the overload that takes a request, which forwards it to the matching controller. Both
 * controllers are created together in Initialize, and nearly all calls use them without a check,
 * so the facade must be initialized first. Creating a page is the one operation that looks at both
 * controllers.
 */
#include "scene/SceneManager.h"

#include "Core/Scene.h"

namespace Zelvin::Game {

using namespace Scene;

namespace {
// Fills the request for an engine scene. `isPushStack` defaults to false, so the callers that want
// the push say so explicitly.
ChangeSceneParam SceneRequest(const std::string& name, TransferParamPtr param, bool isPushStack = false) {
    ChangeSceneParam request;
    request.sceneName = name;
    request.param = std::move(param);
    request.isPushStack = isPushStack;
    return request;
}

// The page is identified by its path, which the controller receives through a reference to the
// common base ChangePrefabSceneParam.
ChangePrefabSceneParamWithPath PathRequest(const std::string& path, Engine::Transform* parent,
                                           bool isForceClear, TransferParamPtr param,
                                           bool isPushStack = false) {
    ChangePrefabSceneParamWithPath request;
    request.path = path;
    request.nextSceneRootParent = parent;
    request.isForceClear = isForceClear;
    request.param = std::move(param);
    request.isPushStack = isPushStack;
    return request;
}

// The template is already at hand, so the name is a separate argument; several callers below have
// none and pass an empty one.
ChangePrefabSceneParamWithPrefab PrefabRequest(const SceneManager::Template& prefab, const std::string& name,
                                               Engine::Transform* parent, bool isForceClear,
                                               TransferParamPtr param, bool isPushStack = false) {
    ChangePrefabSceneParamWithPrefab request;
    request.nextSceneRootPrefab = prefab;
    request.nextSceneName = name;
    request.nextSceneRootParent = parent;
    request.isForceClear = isForceClear;
    request.param = std::move(param);
    request.isPushStack = isPushStack;
    return request;
}
}  // namespace

void SceneManager::Awake() {
    SingletonFixture::Awake();
    // An instance that the base class has marked for destruction must not build controllers of its
    // own.
    if (IsDestroyPending()) return;
    // A boot root or the navigator may have reached the facade while the boot scene was being
    // built, before this hook ran.
    if (!_sceneController) Initialize();
}

void SceneManager::EnsureInitialized() {
    // Testing one controller stands for both, because Initialize creates them as a pair.
    if (!_sceneController) Initialize();
}

// Builds both controllers from new. Calling it again replaces them, and with them whatever was set
// on the old ones, such as a loader, which would have to be set again.
void SceneManager::Initialize() {
    _sceneController = std::make_unique<SceneTransitionController>();
    _sceneController->Initialize();
    _prefabSceneController = std::make_unique<PrefabSceneTransitionController>();
    _prefabSceneController->Initialize();
    _isStopEnable = false;
}

// Needs an initialized facade: the controller is used without a test. The page loader below has
// the same precondition.
void SceneManager::SetSceneLoader(std::shared_ptr<ISceneLoader> loder) {
    _sceneController->SetLoader(std::move(loder));
}
void SceneManager::SetPrefabSceneLoader(std::shared_ptr<ISceneLoader> loder) {
    _prefabSceneController->SetLoader(std::move(loder));
}

// Aborts both kinds of transition, whichever is running. The flag is cleared here as well, so it
// does not depend on the finish callback of a page creation that was cut short.
void SceneManager::AbortSceneTransition() {
    _sceneController->Abort();
    _prefabSceneController->Abort();
    _isStopEnable = false;
}

void SceneManager::HideScenes(HideSceneType type) {
    _sceneController->HideScenes(type);
}
void SceneManager::HidePrefabScenes(HideSceneType type) {
    _prefabSceneController->HideScenes(type);
}
// Reaches the engine-scene controller alone; the pages keep their own stack, cleared by
// ClearPrefanSceneStack.
void SceneManager::ClearSceneStack() {
    _sceneController->ClearSceneStack();
}
void SceneManager::ClearPrefanSceneStack() {
    _prefabSceneController->ClearSceneStack();
}
void SceneManager::PushBootSceneStack(const std::string& nextScene, Param param) {
    // A boot root can call this from its own Awake, ahead of the facade's, so this entry point
    // creates the controllers itself if they are not there yet.
    EnsureInitialized();
    _sceneController->PushBootSceneStack(nextScene, std::move(param));
}

void SceneManager::ChangeScene(const std::string& nextScene) {
    ChangeScene(nextScene, nullptr);
}
void SceneManager::ChangeScene(const std::string& nextScene, Param param) {
    // `param` is moved into the request and is empty here afterwards; the request then carries it.
    ChangeScene(SceneRequest(nextScene, std::move(param)));
}
void SceneManager::ChangeScene(const ChangeSceneParam& request) {
    _sceneController->ChangeScene(request);
}
void SceneManager::ChangeSceneAndPushStack(const std::string& nextScene, Param param) {
    // Takes the same path as a plain ChangeScene; the flag in the request is the whole difference.
    ChangeScene(SceneRequest(nextScene, std::move(param), true));
}
void SceneManager::ChangeSceneForce(const std::string& nextScene, Param param) {
    ChangeSceneForce(SceneRequest(nextScene, std::move(param)));
}
void SceneManager::ChangeSceneForce(const ChangeSceneParam& request) {
    // Forced and outing changes take the same kind of request as ChangeScene but enter the
    // controller by methods of their own.
    _sceneController->ChangeSceneForce(request);
}
void SceneManager::ChangeSceneOuting(const std::string& nextScene, Param param) {
    ChangeSceneOuting(SceneRequest(nextScene, std::move(param)));
}
void SceneManager::ChangeSceneOuting(const ChangeSceneParam& request) {
    _sceneController->ChangeSceneOuting(request);
}
void SceneManager::AddScene(const std::string& addScene) {
    // Adds the scene without a transfer parameter.
    AddScene(addScene, nullptr);
}
void SceneManager::AddScene(const std::string& nextScene, Param param) {
    AddScene(SceneRequest(nextScene, std::move(param)));
}
void SceneManager::AddScene(const ChangeSceneParam& request) {
    _sceneController->AddScene(request);
}
void SceneManager::PopScene(AnimaterPtr animater) {
    _sceneController->PopScene(std::move(animater));
}
void SceneManager::RemoveScene(const std::string& removeScene, AnimaterPtr animater) {
    _sceneController->RemoveScene(removeScene, std::move(animater));
}
void SceneManager::BackScene(AnimaterPtr animater) {
    _sceneController->BackScene(std::move(animater));
}
void SceneManager::BackOrPopScene(AnimaterPtr animater) {
    _sceneController->BackOrPopScene(std::move(animater));
}

void SceneManager::ChangePrefabScene(const std::string& path) {
    // The short form stands for no parent, isForceClear true and no parameter.
    // AddPrefabScene(path) uses the same defaults, while the CreatePrefabScene overloads pass
    // isForceClear false.
    ChangePrefabScene(path, nullptr, true, nullptr);
}
void SceneManager::ChangePrefabScene(const std::string& path, Parent parent, bool isForceClear, Param param) {
    ChangePrefabScene(PathRequest(path, parent, isForceClear, std::move(param)));
}
void SceneManager::ChangePrefabScene(const Template& prefab, const std::string& name, Parent parent,
                                     bool isForceClear, Param param) {
    ChangePrefabScene(PrefabRequest(prefab, name, parent, isForceClear, std::move(param)));
}
// The path and template overloads end here. The request is a base reference, so one method serves
// both kinds.
void SceneManager::ChangePrefabScene(const ChangePrefabSceneParam& request) {
    _prefabSceneController->ChangeScene(request);
}
void SceneManager::ChangePrefabSceneForce(const std::string& path, Parent parent, bool isForceClear,
                                          Param param) {
    ChangePrefabSceneForce(PathRequest(path, parent, isForceClear, std::move(param)));
}
void SceneManager::ChangePrefabSceneForce(const Template& prefab, Parent parent, bool isForceClear,
                                          Param param) {
    // This overload takes no page name, unlike ChangePrefabScene with a template; a caller that
    // needs one fills a request itself.
    ChangePrefabSceneForce(PrefabRequest(prefab, {}, parent, isForceClear, std::move(param)));
}
void SceneManager::ChangePrefabSceneForce(const ChangePrefabSceneParam& request) {
    _prefabSceneController->ChangeSceneForce(request);
}
void SceneManager::ChangePrefabSceneAndPushStack(const std::string& path, Parent parent, bool isForceClear,
                                                 Param param) {
    ChangePrefabScene(PathRequest(path, parent, isForceClear, std::move(param), true));
}
void SceneManager::ChangePrefabSceneAndPushStack(const Template& prefab, const std::string& name,
                                                 Parent parent, bool isForceClear, Param param) {
    ChangePrefabScene(PrefabRequest(prefab, name, parent, isForceClear, std::move(param), true));
}
void SceneManager::ChangePrefabSceneAndPushStack(const ChangePrefabSceneParam& request) {
    // The request goes on as the caller filled it: isPushStack is not set here, so it must already
    // be true for a push.
    _prefabSceneController->ChangeScene(request);
}
void SceneManager::ChangePrefabSceneOuting(const std::string& path, Parent parent, bool isForceClear,
                                           Param param) {
    ChangePrefabSceneOuting(PathRequest(path, parent, isForceClear, std::move(param)));
}
void SceneManager::ChangePrefabSceneOuting(const Template& prefab, Parent parent, bool isForceClear,
                                           Param param) {
    ChangePrefabSceneOuting(PrefabRequest(prefab, {}, parent, isForceClear, std::move(param)));
}
void SceneManager::ChangePrefabSceneOuting(const ChangePrefabSceneParam& request) {
    _prefabSceneController->ChangeSceneOuting(request);
}
void SceneManager::AddPrefabScene(const std::string& path) {
    AddPrefabScene(path, nullptr, true, nullptr);
}
void SceneManager::AddPrefabScene(const std::string& path, Parent parent, bool isForceClear, Param param) {
    AddPrefabScene(PathRequest(path, parent, isForceClear, std::move(param)));
}
void SceneManager::AddPrefabScene(const Template& prefab) {
    // The same defaults as for a path: no parent, isForceClear true, no parameter.
    AddPrefabScene(prefab, nullptr, true, nullptr);
}
void SceneManager::AddPrefabScene(const Template& prefab, Parent parent, bool isForceClear, Param param) {
    AddPrefabScene(PrefabRequest(prefab, {}, parent, isForceClear, std::move(param)));
}
void SceneManager::AddPrefabScene(const ChangePrefabSceneParam& request) {
    _prefabSceneController->AddScene(request);
}

// Shared end of the overloads that create a page. The flag goes up if an engine scene transition
// is in progress at this moment, and comes down when the controller reports the end.
void SceneManager::Create(const ChangePrefabSceneParam& request) {
    // Set before CreateScene, so that a callback run during that call still has the last word; set
    // afterwards, the flag would stay up.
    if (_sceneController->isProgressing()) _isStopEnable = true;
    // The callback holds a plain `this`, so the facade must still exist when it runs. It clears
    // the flag even if this call did not raise it.
    _prefabSceneController->CreateScene(request, [this] { _isStopEnable = false; });
}
void SceneManager::CreatePrefabScene(const std::string& path, Parent parent, Param param) {
    // isForceClear is fixed to false for page creation, and the signature gives the caller no way
    // to change it; a ready-made request can carry another value.
    Create(PathRequest(path, parent, false, std::move(param)));
}
void SceneManager::CreatePrefabScene(const Template& prefab, Parent parent, Param param) {
    Create(PrefabRequest(prefab, {}, parent, false, std::move(param)));
}
void SceneManager::CreatePrefabScene(const ChangePrefabSceneParam& request) {
    Create(request);
}
void SceneManager::CreatePrefabSceneAndPushStack(const std::string& path, Parent parent, Param param) {
    Create(PathRequest(path, parent, false, std::move(param), true));
}
void SceneManager::CreatePrefabSceneAndPushStack(const Template& prefab, Parent parent, Param param) {
    Create(PrefabRequest(prefab, {}, parent, false, std::move(param), true));
}
void SceneManager::CreatePrefabSceneAndPushStack(const ChangePrefabSceneParam& request) {
    // As with the other request overloads, isPushStack is taken as the caller set it.
    Create(request);
}
void SceneManager::PopPrefabScene(AnimaterPtr animater) {
    // The animater is handed over to the controller; the methods below do the same for removing
    // and going back.
    _prefabSceneController->PopScene(std::move(animater));
}
void SceneManager::RemovePrefabScene(const std::string& removeScene, AnimaterPtr animater) {
    _prefabSceneController->RemoveScene(removeScene, std::move(animater));
}
void SceneManager::BackPrefabScene(AnimaterPtr animater) {
    _prefabSceneController->BackScene(std::move(animater));
}
void SceneManager::BackOrPopPrefabScene(AnimaterPtr animater) {
    _prefabSceneController->BackOrPopScene(std::move(animater));
}

}  // namespace Zelvin::Game

namespace Zelvin::Game::Scene {

// Enters the running scene into the scene history, then starts this root. If there is no active
// scene, the entry gets an empty name.
void BootSceneRoot::Awake() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene().Get();
    // Comes before Create: the push makes sure the controllers exist, so start code that asks the
    // facade for a transition finds them, with the boot scene already recorded.
    Zelvin::Game::SceneManager::Instance()->PushBootSceneStack(active ? active->Name() : std::string(),
                                                               nullptr);
    Create();
}

}  // namespace Zelvin::Game::Scene
