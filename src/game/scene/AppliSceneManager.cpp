/*
 * Carries out page changes for the rest of the game by handing them to SceneManager, after
 * choosing the mask and updating the history list. Changes are refused while another one runs;
 * WhenFree queues them instead, and Update drains that queue each frame. Update also handles the
 * back key, which goes to the current handler, by default popups first and then the history.
 * SceneParamList holds one record for each page that was added or opened with history, and going
 * back takes the last one off.
 */
#include "scene/AppliSceneManager.h"

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Input/Input.h"
#include "scene/SceneLoader.h"
#include "scene/SceneManager.h"
#include "scene/SceneServices.h"
#include "scene/TransitionMasks.h"

using Zelvin::Game::SceneManager;
using namespace Zelvin::Game::Scene;

namespace {
// Gives null for a null parameter or one of another type. Otherwise the result is the same object
// as the parameter, so writing to the record changes what the page receives.
AppliSceneManager::Record AsRecord(const TransferParamPtr& param) {
    return std::dynamic_pointer_cast<SceneChangeParam::ChangeSceneBaseParam>(param);
}
AppliSceneManager::Record RecordOrDefault(const TransferParamPtr& param) {
    auto record = AsRecord(param);
    return record ? record : std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
}
}  // namespace

void AppliSceneManager::Awake() {
    SingletonFixture::Awake();
    // An object that the base call has marked for destruction must not install its own loader.
    if (IsDestroyPending()) return;
    contentWrapper = Engine::GameObject::FindWithTag(CONTENT_WRAPPER_TAG);
    SceneManager::Instance()->SetPrefabSceneLoader(std::make_shared<AppliPrefabSceneLoader>());
}

bool AppliSceneManager::IsRefused() {
    return SceneManager::Instance()->isProgressing();
}

Engine::Transform* AppliSceneManager::ContentParent() const {
    Engine::GameObject* wrapper = contentWrapper.Get();
    return wrapper ? wrapper->GetTransform() : nullptr;
}

// Replaces the page and forgets the history. The refusal test comes first, so a refused call
// leaves the history, the mask and pageName as they were.
void AppliSceneManager::ChangePrefabScene(const std::string& path, Param param) {
    if (IsRefused()) return;
    ResetSceneParamList();
    SetSceneChangeAnimation(param);
    pageName = path;
    SceneManager::Instance()->ChangePrefabScene(path, ContentParent(), true, param);
}

void AppliSceneManager::ChangePrefabScene(const Template& prefab, const std::string& sceneName, Param param) {
    if (IsRefused()) return;
    ResetSceneParamList();
    SetSceneChangeAnimation(param);
    SceneManager::Instance()->ChangePrefabScene(prefab, sceneName, ContentParent(), true, param);
}

void AppliSceneManager::ChangePrefabSceneHistory(const std::string& path, Param param) {
    if (IsRefused()) return;
    // May push null when the parameter is no page record. The entry is still needed to keep the
    // list in step with the pages, and HistoryPopBackScene puts a default record in its place.
    SceneParamList.push_back(AsRecord(param));
    SetSceneChangeAnimation(param);
    pageName = path;
    SceneManager::Instance()->ChangePrefabSceneAndPushStack(path, ContentParent(), false, param);
}

void AppliSceneManager::ChangePrefabSceneHistory(const Template& prefab, const std::string& sceneName,
                                                 Param param) {
    if (IsRefused()) return;
    SceneParamList.push_back(AsRecord(param));
    SetSceneChangeAnimation(param);
    SceneManager::Instance()->ChangePrefabSceneAndPushStack(prefab, sceneName, ContentParent(), false, param);
}

void AppliSceneManager::AddPrefabScene(const std::string& path, Param param) {
    if (IsRefused()) return;
    Record record = RecordOrDefault(param);
    // Written into the caller's own object when it passed a record, so the page can read its path
    // there.
    record->pageName = path;
    ChangePrefabSceneParamWithPath request;
    request.path = path;
    Add(request, record, std::move(param));
}

void AppliSceneManager::AddPrefabScene(const Template& prefab, const std::string& sceneName, Param param) {
    if (IsRefused()) return;
    ChangePrefabSceneParamWithPrefab request;
    request.nextSceneRootPrefab = prefab;
    request.nextSceneName = sceneName;
    Add(request, RecordOrDefault(param), std::move(param));
}

// Common end of both AddPrefabScene overloads, which differ only in how the request names the
// page. The record is separate from the parameter because it is never null here, so hideSceneType
// can be read from it even when the page gets no parameter.
void AppliSceneManager::Add(ChangePrefabSceneParam& request, const Record& record, Param param) {
    SceneParamList.push_back(record);
    SetSceneChangeAnimation(param);
    request.nextSceneRootParent = ContentParent();
    request.isForceClear = false;
    request.param = std::move(param);
    request.isPushStack = false;
    request.hideSceneType = record->hideSceneType;
    SceneManager::Instance()->AddPrefabScene(request);
}

// The record taken off is the one the page was opened with, so a page that came in with "card"
// also leaves with the card mask. An empty list or a null entry gives a default record, whose
// "normal" selects the basic mask.
void AppliSceneManager::HistoryPopBackScene() {
    Record record;
    if (!SceneParamList.empty()) {
        record = SceneParamList.back();
        SceneParamList.pop_back();
    }
    if (!record) record = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
    SetSceneChangeAnimation(record);
    SceneManager::Instance()->BackOrPopPrefabScene();
}

void AppliSceneManager::AbortSceneTransition() {
    SceneManager::Instance()->AbortSceneTransition();
}

// Must run before SceneManager starts the change, as it sets the mask that change will play. A
// null parameter gives an empty kind and so the basic mask, like an unknown word.
void AppliSceneManager::SetSceneChangeAnimation(const Param& transferParam) {
    auto* animations = TransitionSceneAnimationManager::Instance();
    Record record = AsRecord(transferParam);
    const std::string kind = record ? record->changeSceneMask : std::string();
    if (kind == "none") {
        animations->SetTransitionPrefabSceneAnimater<Components::ChangeSceneTransparentMask>();
    } else if (kind == "capture") {
        animations->SetTransitionPrefabSceneAnimater<Components::ChangeSceneCaptureMask>();
    } else if (kind == "card") {
        animations->SetTransitionPrefabSceneAnimater<Components::ChangeSceneCardMask>();
    } else {
        animations->SetTransitionPrefabSceneAnimater<Components::ChangeSceneBasicMask>();
    }
}

bool AppliSceneManager::EnableToHistoryBack() const {
    const auto* controller = SceneManager::Instance()->prefabSceneController();
    return controller && (controller->canBackScene() || controller->canPopScene());
}

void AppliSceneManager::ResetNativeBackButton() {
    onNativeBackButton = [this] { OnNativeBackButtonCommon(); };
}

// The first taker wins: an ordinary popup, then a tab popup, and only then the page history. With
// nothing to go back to, the key does nothing.
void AppliSceneManager::OnNativeBackButtonCommon() {
    if (auto* receivers = SceneServices::backReceivers()) {
        if (receivers->PopupOnNativeBackButton()) return;
        if (receivers->PopupTabOnNativeBackButton()) return;
    }
    if (EnableToHistoryBack()) HistoryPopBackScene();
}

// Once the old page has gone out, its footer action and its back handler are dropped, so the key
// cannot act for a page no longer on show.
void AppliSceneManager::OnOutAnimationFinish(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    if (auto* receivers = SceneServices::backReceivers()) receivers->ClearFooterBackButtonAction();
    ResetNativeBackButton();
}

bool AppliSceneManager::BackKeyAllowed() const {
    if (SceneManager::Instance()->isProgressing()) return false;
    if (auto* api = SceneServices::api(); api && api->IsConnecting()) return false;
    // A download blocks the key on every page but the download page itself. If the current page is
    // not known, because there is no controller or no parameter yet, it counts as another page.
    if (auto* downloads = SceneServices::downloads(); downloads && downloads->IsDownloading()) {
        const auto* controller = SceneManager::Instance()->prefabSceneController();
        const auto& latest = controller ? controller->latestTransitionParam : nullptr;
        if (!latest || latest->sceneName != DOWNLOAD_PAGE) return false;
    }
    return true;
}

void AppliSceneManager::WhenFree(std::function<void()> change) {
    auto* navigator = Instance();
    // The queue is tested as well as the running change: if A is still waiting when the change
    // ends, a later B must go behind it and not overtake. Without a navigator there is nothing to
    // wait for, so the change runs at once.
    if (!navigator || (navigator->_waitingChanges.empty() && !IsRefused())) {
        change();
        return;
    }
    navigator->_waitingChanges.push_back(std::move(change));
}

void AppliSceneManager::RunWaitingChanges() {
    // One at a time: each may start a change the next one has to wait for.
    while (!_waitingChanges.empty() && !IsRefused()) {
        // Taken out of the list before it runs, because the change may call WhenFree and grow the
        // same vector, which could move the element being run.
        auto change = std::move(_waitingChanges.front());
        _waitingChanges.erase(_waitingChanges.begin());
        change();
    }
}

void AppliSceneManager::Update() {
    RunWaitingChanges();
    // Only the frame of the release acts, so a held key never repeats.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
    if (!BackKeyAllowed()) return;
    if (onNativeBackButton) {
        auto handler = onNativeBackButton;  // the handler may replace itself
        handler();
    }
}

// For example "event/top_2" passes, while "../top" fails at the dot, "event//top" at the second
// slash and "Event/top" at the capital. The empty test has to come first, since front() and back()
// need at least one character.
bool AppliSceneManager::IsPageName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    char previous = 0;
    for (char c : name) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && c != '/') return false;
        if (c == '/' && previous == '/') return false;
        previous = c;
    }
    return true;
}
