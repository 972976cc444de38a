#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "app/Singleton.h"
#include "app/Slot.h"
#include "net/api/APIManager.h"
#include "net/api/IAPIEventHandler.h"

class User;

namespace API {
class UserRegisterRequest;
class SessionCreateRequest;
}  // namespace API

// The game's side of the API client: screens get their requests here, and as the one API event
// handler it decides what the player sees around every call: the loading indicator, a resend
// offer after a lost connection or a time-out, the app-wide error popup by result code, and the
// server's notices on good answers.
class AppliAPIManager : public Zelvin::Util::Singleton<AppliAPIManager>,
                        public Zelvin::Networking::API::IAPIEventHandler {
public:
    using IAPIRequest = Zelvin::Networking::API::IAPIRequest;
    using APIErrorResponseData = Zelvin::Networking::API::APIErrorResponseData;
    using Action = std::function<void()>;
    template <class T>
    using Created = Zelvin::Game::APIManager::Created<T>;

    // For a request whose failure must lead somewhere: `action` runs once after the OK of that
    // request's own error popup, and that request's good answer drops it. Other requests never
    // see it, whether or not this one ever connects.
    static void SetErrorPopupCallback(IAPIRequest& request, Action action);

    // Whether any request is between its connection start and end; the back key waits meanwhile.
    [[nodiscard]] static bool IsConnecting();

    // The API client over the engine's web requests; once, at start-up.
    static Engine::Status Initialize();

    // Points the API client at the settings file's server (the current address stays while the
    // settings were not read) and registers the front as the event handler.
    static void PreSettingCreateRequest();

    template <class T>
    static Created<T> CreateRequest() {
        PreSettingCreateRequest();
        return Zelvin::Game::APIManager::Instance().template CreateRequest<T>();
    }
    template <class T>
    static Created<T> CreateRequestNotUsePlayerIdAndSessionKey() {
        PreSettingCreateRequest();
        auto created =
            Zelvin::Game::APIManager::Instance().template CreateRequestNotUsePlayerIdAndSessionKey<T>();
        if (!created) return created;
        return PostSettingCreatedRequest<T>(created.Value());
    }
    template <class T>
    static std::shared_ptr<T> PostSettingCreatedRequest(std::shared_ptr<T> request) {
        return request;
    }
    template <class T>
    static Created<T> CreateWithGUIDRequest() {
        PreSettingCreateRequest();
        return Zelvin::Game::APIManager::Instance().template CreateWithGUIDRequest<T>();
    }
    template <class T = ::API::UserRegisterRequest>
    static Created<T> CreateRegisterRequest() {
        PreSettingCreateRequest();
        return Zelvin::Game::APIManager::Instance().template CreateRegisterRequest<T>();
    }
    template <class T = ::API::SessionCreateRequest>
    static Created<T> CreateSessionCreateRequest() {
        PreSettingCreateRequest();
        return Zelvin::Game::APIManager::Instance().template CreateSessionCreateRequest<T>();
    }

    bool OnAPISuccess(IAPIRequest& request) override;
    bool OnAPIError(IAPIRequest& request, const APIErrorResponseData& errorResponse) override;
    void OnNotReachable(IAPIRequest& request) override;
    void OnResourcesUpdate(IAPIRequest& request, const std::string& message) override;
    void OnApplicationUpdate(IAPIRequest& request, const std::string& message) override;
    void OnPreConnect(IAPIRequest& request) override;
    void OnPostConnect(IAPIRequest& request) override;
    void OnMaintenance(IAPIRequest& request, const std::string& message) override;
    void OnPartialMaintenance(IAPIRequest& request, int errorCode, const std::string& message) override;

    void OnErrorFinished(IAPIRequest& request, const APIErrorResponseData& error);

    // A request that could not be made (no session yet, no player id): the retry offer, whose
    // "はい" runs `retry` and whose "いいえ" leads to the title page. Nothing waits silently.
    static void PopupNotCreated(Action retry);

    // Makes a request with `create` and sends it with a success callback only (failures take the
    // error popups); the answer's user is merged into the local player and saved, then `callback`
    // runs. A request that cannot be made takes PopupNotCreated, whose retry makes it again.
    template <class T>
    static void SendMergingUser(std::function<Created<T>()> create, Action callback) {
        auto created = create();
        if (!created) {
            PopupNotCreated([create = std::move(create), callback = std::move(callback)] {
                SendMergingUser<T>(create, callback);
            });
            return;
        }
        created.Value()->Send(
            [callback = std::move(callback)](const auto& response) {
                MergeUser(response.User);
                if (callback) callback();
            },
            nullptr);
    }
    static void MergeUser(const std::shared_ptr<::User>& user);
    // The usual maker for SendMergingUser: CreateRequest<T>, with `post` as its body when given.
    template <class T>
    static std::function<Created<T>()> Creator() {
        return [] { return CreateRequest<T>(); };
    }
    template <class T, class Post>
    static std::function<Created<T>()> Creator(Post post) {
        return [post = std::move(post)] {
            auto created = CreateRequest<T>();
            if (created) created.Value()->SetData(post);
            return created;
        };
    }

    void PopupNetworkError(IAPIRequest& request);
    void PopupTimeout(IAPIRequest& request);
    void ErrorPopup(int errorCode, const std::string& ed, IAPIRequest& request);
    static void PopupUpdate();
    static void QuestTimeOver();
    static void PopupAlreadyEntry(const std::string& ed);

    // The navigator calls the error routes make; an empty slot takes the scene manager's own
    // (tests install recorders).
    struct Navigation {
        ::Slot<void()> abortSceneTransition;
        // The "friend" page with history and a fresh FriendParam.
        ::Slot<void()> openFriendPage;
    };
    static Navigation& navigation();

    // Tests: unregisters the front from the API client, then drops it.
    static void Reset();

private:
    friend class Zelvin::Util::Singleton<AppliAPIManager>;
    AppliAPIManager() = default;

    // What the front keeps about one request while it lives.
    struct RequestState {
        std::weak_ptr<IAPIRequest> request;
        Action errorPopupCallback;
        bool restoreResent = false;
    };
    RequestState& StateOf(IAPIRequest& request);
    // Runs the request's own error popup callback once, if it has one.
    void RunErrorPopupCallback(const IAPIRequest& request);
    static void PopupRetry(const std::string& title, const std::string& text, Action retry);
    static void PopupReturnTitle();
    static void Resend(const std::shared_ptr<IAPIRequest>& request);

    std::vector<const IAPIRequest*> _connecting;
    std::vector<RequestState> _states;
    // A re-authorisation ran since the last good answer.
    bool _reauthorising = false;
};
