#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "app/OrderUpdateExecuter.h"
#include "app/Singleton.h"
#include "app/storage/Bytes.h"
#include "app/storage/PersistentSaveDataController.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/APIErrorResponseData.h"
#include "net/api/APIEventHandlerContainer.h"
#include "net/api/APISaveData.h"
#include "net/api/APIStandardRequestFactory.h"
#include "net/api/APISystem.h"
#include "net/api/IAPIInterruptHandler.h"
#include "net/api/IAPIRequest.h"
#include "net/api/IAPISystemFactory.h"

namespace API {
class UserRegisterRequest;
class SessionCreateRequest;
}  // namespace API

namespace Zelvin::Game {

// Why a key exchange stored nothing (or could not write what it stored).
enum class APIKeyError {
    // The masked key is not Base64.
    BadKey = 1,
    // The keys are held in memory; writing a save file failed.
    SaveFailed = 2,
    // A session key needs the common key first.
    NoCommonKey = 3,
    NoGuid = 4,
    // The player id holds a control character; it goes into a header line of every request.
    BadPlayerId = 5,
};

// The process-wide API client: builds requests from the stored identity, queues them (at most
// five run at once, in send order), encrypts and decrypts bodies, routes every answer and failure
// to the request and to the event handlers, and sets the server clock from every good answer.
// The session key lives in memory only; the common key lives in the API store and the main
// save record. Neither is ever written to a log.
class APIManager : public Util::Singleton<APIManager> {
public:
    template <class T>
    using Created = Engine::Result<std::shared_ptr<T>>;
    // Signs "request id-device id-Base64 body" for X-ORBIX-SIGNATURE (the platform SDK's signer).
    using RequestSigner = std::function<std::string(std::string_view text)>;
    // A resource version of the initial asset catalogue.
    using ResourceVersionReader = std::function<std::string()>;

    static constexpr std::int32_t MAX_CONNECTION = 5;
    // The largest answer buffer kept for the next request.
    static constexpr std::size_t MAX_KEPT_RECEIVE_BUFFER = std::size_t{4} << 20;
    static constexpr float TIMEOUT = 30.0f;

    // Sees each new connector before it sends; borrowed.
    Networking::API::IAPIInterruptHandler* interruptHandler = nullptr;
    bool isInitialized = false;

    ~APIManager();

    // Chooses the back end, opens the API store (rebuilt from the main record when it is missing
    // or unreadable) and makes both hold the same common key. A failed save is returned; the
    // keys are kept in memory meanwhile.
    Engine::Status Initialize(Networking::API::APISystem system);

    [[nodiscard]] const std::string& baseURL() const { return _requestFactory->baseURL(); }
    void SetBaseURL(std::string url) { _requestFactory->SetBaseURL(std::move(url)); }
    [[nodiscard]] float timeout() const { return _requestFactory->timeout(); }
    void SetTimeout(float seconds) { _requestFactory->SetTimeout(seconds); }
    [[nodiscard]] bool doEncrypt() const { return _requestFactory->doEncrypt(); }
    void SetDoEncrypt(bool doEncrypt) { _requestFactory->SetDoEncrypt(doEncrypt); }
    [[nodiscard]] const Networking::HTTP::HeaderDictionary& customHeader() const {
        return _requestFactory->customHeader();
    }
    void SetCustomHeader(Networking::HTTP::HeaderDictionary header) {
        _requestFactory->SetCustomHeader(std::move(header));
    }
    void SetMaxConnection(std::int32_t maxConnection) { _executer.maxUpdate = maxConnection; }

    // Borrowed: a handler removes itself before it goes. Adding one twice adds it once.
    void AddEventHandler(Networking::API::IAPIEventHandler* handler) { _handlerContainer.Add(handler); }
    void RemoveEventHandler(Networking::API::IAPIEventHandler* handler) { _handlerContainer.Remove(handler); }
    void ClearEventHandler() { _handlerContainer.clear(); }

    // The signer of the platform SDK; without one the signature is the empty text.
    void SetRequestSigner(RequestSigner signer) { _requestSigner = std::move(signer); }
    [[nodiscard]] std::string SignRequest(std::string_view text) const;
    // Installed by the start-up, which owns the catalogues; without them both read as empty.
    void SetResourceVersionReaders(ResourceVersionReader stored, ResourceVersionReader connecting);
    // The version of the catalogue stored on the device (normal kinds and Send).
    [[nodiscard]] std::string StoredResourceVersion() const;
    // The version the catalogue controller connects with (GUID and login kinds).
    [[nodiscard]] std::string ConnectResourceVersion() const;

    // The creators. Each answers an error, and makes nothing, when its kind lacks what it needs.
    template <class T>
    Created<T> CreateRequest() {
        CheckAndExecuteInitialize();
        auto& save = ZelvinSaveData::Data();
        return _requestFactory->template CreateRequest<T>(save.playerID, _sessionKey, save.DeviceID(),
                                                          StoredResourceVersion());
    }
    template <class T>
    Created<T> CreateRequestNotUseSessionKey() {
        CheckAndExecuteInitialize();
        auto& save = ZelvinSaveData::Data();
        return _requestFactory->template CreateRequestNotUseSessionKey<T>(save.playerID, save.DeviceID(),
                                                                          StoredResourceVersion());
    }
    template <class T>
    Created<T> CreateRequestNotUsePlayerIdAndSessionKey() {
        CheckAndExecuteInitialize();
        auto& save = ZelvinSaveData::Data();
        return _requestFactory->template CreateRequestNotUsePlayerIdAndSessionKey<T>(save.DeviceID(),
                                                                                     StoredResourceVersion());
    }
    template <class T>
    Created<T> CreateRequestWithAuthorization() {
        CheckAndExecuteInitialize();
        auto& save = ZelvinSaveData::Data();
        return _requestFactory->template CreateRequestWithAuthorization<T>(
            _saveData->Data().commonKey, save.playerID, save.DeviceID(), ConnectResourceVersion());
    }
    template <class T>
    Created<T> CreateWithGUIDRequest() {
        CheckAndExecuteInitialize();
        auto& save = ZelvinSaveData::Data();
        return _requestFactory->template CreateWithGUIDRequest<T>(save.playerID, save.DeviceID(),
                                                                  ConnectResourceVersion());
    }
    template <class T = ::API::UserRegisterRequest>
    Created<T> CreateRegisterRequest() {
        return CreateWithGUIDRequest<T>();
    }
    template <class T = ::API::SessionCreateRequest>
    Created<T> CreateSessionCreateRequest() {
        return CreateRequestWithAuthorization<T>();
    }

    // A fresh header set (new X-REQUEST-ID); none without a session key or a player id.
    std::optional<Networking::HTTP::HeaderDictionary> CreateRequestHeaders(std::string_view contentType,
                                                                           std::string_view apiName);
    // Replaces the request's headers with a fresh set (none: they stay).
    void ResettingRequestHeaders(Networking::API::IAPIRequest& request);

    // The common key from the answer of "user/entry" or "user/authorize": Base64-decoded and
    // XORed with the request's GUID. Stores the player id, the register type and the key.
    Engine::Status SetRegisterInfo(std::string_view playerID, std::string_view key, std::string_view apiGuid,
                                   SaveData::REGISTER_TYPE type);
    // Forgets the common key (the API store and the main record's copy) and the session, so the
    // next login authorises the stored player id anew; used when a data transfer moves the device
    // to another account.
    Engine::Status DeleteAuthorization();
    // The session key from the answer of "user/login": Base64-decoded, XORed with the common key,
    // then with the GUID. Held in memory only.
    Engine::Status CreateSession(std::string_view sessionKey, std::string_view apiGuid);
    // Whether `responseSignature` is the Base64 HMAC-SHA1 of the request id under the session key.
    [[nodiscard]] bool Validation(std::string_view requestID, std::string_view responseSignature) const;
    [[nodiscard]] bool HasSessionKey() const { return !_sessionKey.empty(); }

    // The body cipher with the stored seeds; the data comes back unchanged while no player id is
    // stored.
    Engine::Result<Bytes> EncryptData(ByteSpan data);
    Engine::Result<Bytes> DecryptData(ByteSpan data);
    // An answer's Base64 cipher text decoded and decrypted (only decoded while no player is
    // known, as DecryptData) into a buffer the manager reuses: valid until the next call.
    Engine::Result<ByteSpan> DecryptCipherText(std::string_view text);
    static Engine::Result<Bytes> EncryptData(ByteSpan data, std::string_view ivSeed,
                                             std::string_view keySeed);
    static Engine::Result<Bytes> DecryptData(ByteSpan data, std::string_view ivSeed,
                                             std::string_view keySeed);
    // The second half of the stored player id followed by the first half (an odd last character
    // is left out).
    [[nodiscard]] std::string CreateCryptKey() const;
    static std::string CreateCryptKey(std::string_view playerId);

    // Queues a request unless it is waiting or running already.
    void AddRequest(const std::shared_ptr<Networking::API::IAPIRequest>& request);
    [[nodiscard]] std::size_t RequestCount() const { return _requests.size(); }
    [[nodiscard]] std::size_t RunningCount() const { return _executer.UpdatingCount(); }

    // True for 9002, 9003, 9100 to 9199 and 109001: codes only the handlers hear.
    static bool IsZelvinHandleError(int errorCode);

private:
    friend class Util::Singleton<APIManager>;
    APIManager();

    void CheckAndExecuteInitialize();
    // Connect, with any exception contained: the request then fails as one whose body could not
    // be made, so its slot and its callbacks are never lost.
    void StartConnect(const std::shared_ptr<Networking::API::IAPIRequest>& request);
    void Connect(const std::shared_ptr<Networking::API::IAPIRequest>& request);
    // Ends a request that was never sent: out of the queue, then the error route.
    void FailUnsent(Networking::API::IAPIRequest& request);
    void OnConnectFinished(const std::shared_ptr<Networking::API::IAPIRequest>& request,
                           const Networking::HTTP::ResponseData& response);
    void OnConnectError(const std::shared_ptr<Networking::API::IAPIRequest>& request,
                        const Networking::HTTP::ErrorResponseData& response);
    void OnAPIError(Networking::API::IAPIRequest& request,
                    const Networking::API::APIErrorResponseData& error);
    void RemoveRequest(Networking::API::IAPIRequest& request);
    void StartWaitingRequests();
    // Answer buffers handed back by finished requests, for the next ones to receive into.
    Bytes TakeReceiveBuffer();
    void KeepReceiveBuffer(Bytes buffer);
    void InvokeErrorCallBack(Networking::API::IAPIRequest& request,
                             const Networking::API::APIErrorResponseData& error);
    void InvokeZelvinHandleErrorCallBack(Networking::API::IAPIRequest& request,
                                         const Networking::API::APIErrorResponseData& error);
    [[nodiscard]] bool Contains(const Networking::API::IAPIRequest& request) const;

    std::unique_ptr<Storage::PersistentSaveDataController<Networking::API::APISaveData>> _saveData;
    Util::OrderUpdateExecuter _executer;
    std::vector<std::shared_ptr<Networking::API::IAPIRequest>> _requests;
    std::vector<Bytes> _receiveBuffers;
    Bytes _plainText;
    std::unique_ptr<Networking::API::IAPISystemFactory> _factory;
    std::string _sessionKey;
    std::unique_ptr<Networking::API::APIStandardRequestFactory> _requestFactory;
    Networking::API::APIEventHandlerContainer _handlerContainer;
    RequestSigner _requestSigner;
    ResourceVersionReader _storedResourceVersion;
    ResourceVersionReader _connectResourceVersion;
    // Completions of transfers still running after the manager was reset see it is gone.
    std::shared_ptr<APIManager*> _self;
};

}  // namespace Zelvin::Game
