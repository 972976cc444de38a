/*
 * Turns the events of the API client into popups, resends and scene changes.
 * PreSettingCreateRequest registers the singleton as handler; from then on the connection events
 * keep _connecting and the loading indicator in step, good answers pass through OnAPISuccess, and
 * errors pass through OnErrorFinished to a retry popup or to ErrorPopup. What is remembered about
 * a single request sits in _states and is reached through StateOf. Buttons that resend hold a
 * shared_ptr to the request, so it lives until the player has answered.
 */
#include "front/AppliAPIManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Application.h"
#include "Core/Object.h"
#include "app/AC.h"
#include "app/Config.h"
#include "front/RecoveryRequests.h"
#include "model/LocalData.h"
#include "net/api/messages/ResponseBase.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/FriendParam.h"
#include "ui/Popup.h"

using Zelvin::Game::APIManager;
using Zelvin::Networking::API::APISystem;

namespace {

constexpr const char* NOTICE_TITLE = "お知らせ";
constexpr const char* OK = "OK";

void OpenPopup(const std::string& title, const std::string& text, PopupOptions options) {
    auto* popup = AC::Popup(title, text);
    // Without a popup the message is dropped together with its button actions, so a retry is not
    // offered either.
    if (!popup) return;
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Gives the popup lambdas an owning pointer, since they run long after the handler call has
// returned. The request must already be held by a shared_ptr, or shared_from_this throws.
std::shared_ptr<Zelvin::Networking::API::IAPIRequest> Shared(Zelvin::Networking::API::IAPIRequest& request) {
    return request.shared_from_this();
}

}  // namespace

AppliAPIManager::Navigation& AppliAPIManager::navigation() {
    static Navigation held;
    return held;
}

namespace {

void AbortSceneTransition() {
    if (const auto& abort = AppliAPIManager::navigation().abortSceneTransition)
        abort();
    else
        AppliSceneManager::Instance()->AbortSceneTransition();
}

void OpenFriendPage() {
    if (const auto& open = AppliAPIManager::navigation().openFriendPage)
        open();
    else
        AppliSceneManager::Instance()->ChangePrefabSceneHistory(
            "friend", std::make_shared<SceneChangeParam::FriendParam>());
}

}  // namespace

bool AppliAPIManager::IsConnecting() {
    // HasInstance comes first so that the question can be asked before the front exists; the
    // answer is then false.
    return HasInstance() && !Instance()._connecting.empty();
}

Engine::Status AppliAPIManager::Initialize() {
    Zelvin::Game::FrontRecoveryRequests::Install();
    return APIManager::Instance().Initialize(APISystem::KilnWeb);
}

// Runs before each request is made, so a server address that was read in the meantime takes effect
// from the next request on.
void AppliAPIManager::PreSettingCreateRequest() {
    auto& manager = APIManager::Instance();
    // Before the settings file was read there is no server address to take: keep the current one.
    if (LocalData::Url) manager.SetBaseURL(LocalData::Url->apiServerUrl);
    manager.AddEventHandler(&Instance());
}

void AppliAPIManager::Reset() {
    // Unregistered while the instance still exists, because the API client was given its plain
    // address and must not be left with a dangling one.
    if (HasInstance() && APIManager::HasInstance()) APIManager::Instance().RemoveEventHandler(&Instance());
    Singleton<AppliAPIManager>::Reset();
}

// Finds the entry of a request or adds one. The reference points into the vector, so it is good
// only until the next StateOf call, which may erase or add entries.
AppliAPIManager::RequestState& AppliAPIManager::StateOf(IAPIRequest& request) {
    // The one place where entries of dead requests are removed; the list is therefore trimmed
    // whenever a state is looked up.
    std::erase_if(_states, [](const RequestState& state) { return state.request.expired(); });
    for (auto& state : _states)
        if (state.request.lock().get() == &request) return state;
    // Held weakly, so that remembering something about a request does not keep it alive.
    _states.push_back(RequestState{request.weak_from_this(), nullptr, false});
    return _states.back();
}

void AppliAPIManager::SetErrorPopupCallback(IAPIRequest& request, Action action) {
    // A second call for the same request replaces the earlier action.
    Instance().StateOf(request).errorPopupCallback = std::move(action);
}

void AppliAPIManager::RunErrorPopupCallback(const IAPIRequest& request) {
    Action action;
    for (auto& state : _states) {
        // The action is taken out here and run after the loop, because it may make new requests
        // and so change _states during the walk. The exchange leaves null behind, which is what
        // limits it to one run.
        if (state.request.lock().get() == &request) action = std::exchange(state.errorPopupCallback, nullptr);
    }
    if (action) action();
}

namespace {

// A failed save is logged and raised by the store; the answer is still acted on.
void SaveLocalData() {
    static_cast<void>(LocalData::Save());
}

}  // namespace

// Returns true when the answer was taken over here, by a resend or by the time-over popup, and
// false when it is an ordinary answer.
bool AppliAPIManager::OnAPISuccess(IAPIRequest& request) {
    // A good answer to any request ends the chain, so a later 40020 may authorise again.
    _reauthorising = false;
    auto& state = StateOf(request);
    state.errorPopupCallback = nullptr;

    auto payload = request.GetResponseData<API::ResponseBase>();
    if (!payload) return false;
    const auto& notices = payload->Notice;
    // Only the first notice counts, here and below. REVIEW just leaves a saved flag and goes on,
    // so gifts in the same answer are still stored.
    if (notices && !notices->empty() && notices->front().type == "REVIEW") {
        LocalData::showReviewPopup = true;
        SaveLocalData();
    }
    if (payload->Gift && !payload->Gift->empty()) {
        // A copy of its own, independent of the payload. It replaces the gifts held so far, while
        // an answer without gifts leaves those in place.
        LocalData::Gift = std::make_shared<std::vector<API::Gift>>(*payload->Gift);
        SaveLocalData();
    }
    if (!notices || notices->empty()) return false;
    const std::string& type = notices->front().type;
    // One automatic resend per request: a server that repeats the notice gets an ordinary answer.
    if (type == "ORBIX_RESTORE" && !state.restoreResent) {
        // Set before Send, so that the flag is already there when the answer to the resend is
        // handled.
        state.restoreResent = true;
        if (payload->User) {
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            // Merged before the resend, so the local player already has the values of this answer
            // when the request goes out again.
            LocalData::User->UpdateValue(payload->User);
            SaveLocalData();
        }
        request.Send();
        return true;
    }
    if (type == "QURST_TIME_OVER") {
        QuestTimeOver();
        return true;
    }
    return false;
}

bool AppliAPIManager::OnAPIError(IAPIRequest& request, const APIErrorResponseData& errorResponse) {
    OnErrorFinished(request, errorResponse);
    return false;
}

void AppliAPIManager::OnNotReachable(IAPIRequest& request) {
    PopupNetworkError(request);
}

void AppliAPIManager::OnResourcesUpdate(IAPIRequest&, const std::string&) {
    AC::PopupResourceRenew();
}

void AppliAPIManager::OnApplicationUpdate(IAPIRequest&, const std::string&) {
    PopupUpdate();
}

void AppliAPIManager::OnPreConnect(IAPIRequest& request) {
    // Read before the push: only the request that finds the list empty shows the indicator. When A
    // and B overlap, A shows it, B just joins the list, and it is hidden after both have ended.
    const bool first = _connecting.empty();
    if (std::find(_connecting.begin(), _connecting.end(), &request) == _connecting.end())
        _connecting.push_back(&request);
    if (first) AC::ShowLoading();
}

void AppliAPIManager::OnPostConnect(IAPIRequest& request) {
    std::erase(_connecting, &request);
    // Hidden once the last request in flight has finished.
    if (_connecting.empty()) AC::HideLoading();
}

void AppliAPIManager::OnMaintenance(IAPIRequest&, const std::string& message) {
    AbortSceneTransition();
    PopupOptions options;
    options.okButtonTitle = OK;
    options.okButtonDelegate = [] { AC::BackTopPage(); };
    OpenPopup(NOTICE_TITLE, message, std::move(options));
}

// Unlike full maintenance, this shows the notice only: a running scene transition goes on and OK
// does not lead to the top page.
void AppliAPIManager::OnPartialMaintenance(IAPIRequest&, int, const std::string& message) {
    PopupOptions options;
    options.okButtonTitle = OK;
    OpenPopup(NOTICE_TITLE, message, std::move(options));
}

void AppliAPIManager::OnErrorFinished(IAPIRequest& request, const APIErrorResponseData& error) {
    // An HTTP error is tested first, so the result code is not looked at in that case. Results -1
    // and 900001 get the same retry offer, and every other code goes to ErrorPopup.
    if (error.httpError) return PopupTimeout(request);
    if (error.result == -1 || error.result == 900001) return PopupTimeout(request);
    ErrorPopup(error.result, error.message(), request);
}

void AppliAPIManager::PopupRetry(const std::string& title, const std::string& text, Action retry) {
    PopupOptions options;
    options.cancelButtonTitle = "いいえ";
    // Declining opens a second popup, whose OK leads to the top page.
    options.cancelButtonDelegate = [] { PopupReturnTitle(); };
    options.okButtonTitle = "はい";
    options.okButtonDelegate = std::move(retry);
    OpenPopup(title, text, std::move(options));
}

void AppliAPIManager::PopupNetworkError(IAPIRequest& request) {
    PopupRetry("ネットワークエラー", "ネットワークに接続されていません。\nリトライしますか？",
               [request = Shared(request)] { Resend(request); });
}

void AppliAPIManager::PopupTimeout(IAPIRequest& request) {
    PopupRetry("通信タイムアウト", "通信がタイムアウトしました。\nリトライしますか？",
               [request = Shared(request)] { Resend(request); });
}

void AppliAPIManager::PopupNotCreated(Action retry) {
    PopupRetry("通信エラー", "通信を開始できませんでした。\nリトライしますか？", std::move(retry));
}

void AppliAPIManager::MergeUser(const std::shared_ptr<::User>& user) {
    // An existing player is updated in place, so other holders of the same pointer see the change;
    // a new object is made only when there is none.
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    LocalData::User->UpdateValue(user);
    SaveLocalData();
}

void AppliAPIManager::PopupReturnTitle() {
    PopupOptions options;
    options.cancelButtonTitle = "";
    options.okButtonTitle = OK;
    options.okButtonDelegate = [] { AC::BackTopPage(); };
    OpenPopup("エラー", "タイトル画面に戻ります。", std::move(options));
}

void AppliAPIManager::Resend(const std::shared_ptr<IAPIRequest>& request) {
    // The same object is sent again, not a copy, so its entry in _states, with callback and resend
    // flag, still applies.
    request->Send();
}

// Routes an error by its code. 40000, 40001 and a first 40020 return early; the others share one
// popup and differ in what OK does. 15000 only closes it and runs the request's callback, 20005
// also resends, 40030 opens the friend page, and 50000 goes to the top page. A repeated 40020 ends
// in that last branch as well.
void AppliAPIManager::ErrorPopup(int errorCode, const std::string& ed, IAPIRequest& request) {
    if (errorCode == 40000) return PopupUpdate();
    if (errorCode == 40001) {
        AbortSceneTransition();
        AC::PopupResourceRenew();
        return;
    }
    if (errorCode == 40020 && !_reauthorising) {
        // Once per chain: a second refusal before any good answer goes to the title page.
        _reauthorising = true;
        AC::UserAuth();
        return;
    }

    Action action;
    bool runsCallback = true;
    auto shared = Shared(request);
    if (errorCode >= 10000 && errorCode <= 19999) {
    } else if (errorCode >= 20000 && errorCode <= 29999) {
        action = [shared] { Resend(shared); };
    } else if (errorCode == 40030) {
        // The request's own callback would run after the move to the friend page and could lead
        // elsewhere, so it is left out.
        runsCallback = false;
        action = [] {
            // Here a running transition goes on until OK is pressed; the last branch stops it
            // before the popup opens.
            AbortSceneTransition();
            OpenFriendPage();
        };
    } else {
        AbortSceneTransition();
        action = [] { AC::BackTopPage(); };
    }

    PopupOptions options;
    options.okButtonTitle = OK;
    options.allowAutoClose = false;
    auto* popup = AC::Popup(NOTICE_TITLE, ed);
    if (!popup) return;
    // The delegate may outlive the popup, so it keeps a reference that is tested before use
    // instead of a plain pointer.
    Engine::ObjectRef<Popup> self = popup;
    options.okButtonDelegate = [action, runsCallback, shared, self] {
        // Auto close is off, so the delegate closes the popup itself, before the action gets to
        // open a page or another popup.
        if (auto* held = self.Get()) held->Close();
        if (action) action();
        // Runs after the action. HasInstance covers a front that was reset while the popup was
        // open.
        if (runsCallback && HasInstance()) Instance().RunErrorPopupCallback(*shared);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void AppliAPIManager::PopupUpdate() {
    PopupOptions options;
    options.cancelButtonTitle = "";
    options.okButtonTitle = OK;
    options.okButtonDelegate = [] { Engine::Application::OpenURL(Config::STORE_URL); };
    OpenPopup("アプリアップデート", "最新バージョンにアップデートしてください。", std::move(options));
}

void AppliAPIManager::QuestTimeOver() {
    PopupOptions options;
    options.cancelButtonTitle = "閉じる";
    // The only button set here is the cancel button, so the way to the top page hangs on its
    // delegate.
    options.cancelButtonDelegate = [] { AC::BackTopPage(); };
    OpenPopup(NOTICE_TITLE, "この練習は終了しました", std::move(options));
}

void AppliAPIManager::PopupAlreadyEntry(const std::string& ed) {
    PopupOptions options;
    options.cancelButtonTitle = "";
    options.okButtonTitle = OK;
    OpenPopup("既に本登録が完了している", ed, std::move(options));
}
