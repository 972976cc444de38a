/*
 * Takes API requests from a queue through sending to their callbacks, and keeps the keys used for
 * them. AddRequest queues a unit whose enter action leads through StartConnect to Connect; the
 * transport then reports to OnConnectFinished or OnConnectError, which take the request off the
 * list, tell the handlers and the request, and start waiting ones. The common key is held both in
 * the main save data and in a store of its own, while the session key is a plain member.
 * SetRegisterInfo supplies the common key that CreateSession needs to unmask a session key.
 */
#include "net/api/APIManager.h"

#include <algorithm>
#include <utility>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "app/storage/Base64.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/StringUtil.h"
#include "net/api/APIErrorCode.h"
#include "net/api/GameDateTime.h"
#include "net/api/KilnWebFactory.h"

namespace Zelvin::Game {
namespace {

using Networking::API::APIErrorCode;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;
using Util::StringUtil;
using RequestPtr = std::shared_ptr<IAPIRequest>;

bool SameText(std::string_view a, std::string_view b) {
    // Compared in full whatever differs, so the time taken tells nothing about the key.
    if (a.size() != b.size()) return false;
    // Gathers the differing bits of all positions: 'a' against 'b' gives 0x61 ^ 0x62 = 0x03, and
    // no later equal pair can clear it. Zero at the end means equal.
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

}  // namespace

// _self owns only a pointer to this object, not the object itself; callbacks keep weak references
// to it in place of a bare this.
APIManager::APIManager()
    : _requestFactory(std::make_unique<Networking::API::APIStandardRequestFactory>("")),
      _self(std::make_shared<APIManager*>(this)) {
    _executer.maxUpdate = MAX_CONNECTION;
}

APIManager::~APIManager() {
    // Done before the members are destroyed, since queued units and connectors may still hold
    // callbacks with weak references to it.
    _self.reset();
}

// A failed save does not stop the set-up: the keys stay usable in memory, and the last save error
// is returned as SaveFailed once everything else is done.
Engine::Status APIManager::Initialize(Networking::API::APISystem system) {
    if (system == Networking::API::APISystem::KilnWeb)
        _factory = std::make_unique<Networking::API::KilnWebFactory>();
    if (_factory) _factory->CreateInitializer()->Initialize();

    Engine::Status saved = Engine::Success();
    _saveData = std::make_unique<Storage::PersistentSaveDataController<Networking::API::APISaveData>>(
        Networking::API::APISaveData::FILE_NAME, true, std::string(Storage::SAVE_PASS_PHRASE));
    // A missing store counts as lost too: it is rebuilt from the main record's copy rather than
    // wiping that copy with an empty key.
    const bool loaded = _saveData->Exists() && _saveData->Load();
    // The result can be dropped, because an unloaded store is written again below in any case.
    if (!loaded) (void)_saveData->Delete();
    auto& main = ZelvinSaveData::Data();
    std::string& storeKey = _saveData->Data().commonKey;
    // The main record is written first and has a backup, so where the two differ its key wins
    // (the store may hold "" after a failed save, or a key from before a re-authorisation); an
    // empty key never replaces a set one.
    bool rewriteStore = !loaded;
    // With "A" in the main record and "B" in the store, the store becomes "A" and is rewritten.
    // With "" and "B", the main record takes "B" and a loaded store is left alone.
    if (!main.commonKey.empty() && storeKey != main.commonKey) {
        storeKey = main.commonKey;
        rewriteStore = true;
    } else if (main.commonKey.empty()) {
        main.commonKey = storeKey;
    }
    if (rewriteStore) {
        if (auto status = _saveData->Save(); !status) saved = status;
    }
    // Saved every time, as the key may just have come from the store. An error here replaces one
    // from the store's save.
    if (auto status = ZelvinSaveData::Save(); !status) saved = status;

    _requestFactory->SetTimeout(TIMEOUT);
    // Set even after a failed save, so CheckAndExecuteInitialize does not load and merge the keys
    // again.
    isInitialized = true;
    if (!saved) return Engine::Error::From(APIKeyError::SaveFailed, saved.GetError().message);
    return Engine::Success();
}

// Called first by the methods that need the keys or the factory, so no caller has to initialise by
// hand. A failed save is only logged, since the keys in memory still serve this run.
void APIManager::CheckAndExecuteInitialize() {
    if (isInitialized) return;
    if (auto status = Initialize(Networking::API::APISystem::KilnWeb); !status)
        Engine::Debug::LogWarning("API store not saved: " + status.GetError().message);
}

// Without a signer the signature is empty text, not an error.
std::string APIManager::SignRequest(std::string_view text) const {
    return _requestSigner ? _requestSigner(text) : std::string();
}

// The readers are kept and called anew for each use, so a version that changes later is picked up;
// an unset reader gives empty text.
void APIManager::SetResourceVersionReaders(ResourceVersionReader stored, ResourceVersionReader connecting) {
    _storedResourceVersion = std::move(stored);
    _connectResourceVersion = std::move(connecting);
}

std::string APIManager::StoredResourceVersion() const {
    return _storedResourceVersion ? _storedResourceVersion() : std::string();
}

std::string APIManager::ConnectResourceVersion() const {
    return _connectResourceVersion ? _connectResourceVersion() : std::string();
}

// Uses the session key held at this moment, so headers made before CreateSession do not carry the
// new key.
std::optional<Networking::HTTP::HeaderDictionary> APIManager::CreateRequestHeaders(
    std::string_view contentType, std::string_view apiName) {
    CheckAndExecuteInitialize();
    auto& save = ZelvinSaveData::Data();
    return _requestFactory->CreateRequestHeaders(save.playerID, _sessionKey, save.DeviceID(), contentType,
                                                 apiName, StoredResourceVersion());
}

// When no headers can be made, the request keeps the ones it has.
void APIManager::ResettingRequestHeaders(IAPIRequest& request) {
    auto headers = CreateRequestHeaders(request.contentType(), request.delegator().apiName());
    if (headers) request.SetHeaders(std::move(*headers));
}

// The key arrives as Base64 of the common key XORed with the GUID, and a second XOR with the same
// GUID undoes the mask: 0x5A masked with 0x31 arrives as 0x6B, and 0x6B ^ 0x31 is 0x5A again.
Engine::Status APIManager::SetRegisterInfo(std::string_view playerID, std::string_view key,
                                           std::string_view apiGuid, SaveData::REGISTER_TYPE type) {
    if (apiGuid.empty()) return Engine::Error::From(APIKeyError::NoGuid, "no GUID to unmask with");
    const bool controlInId = std::any_of(playerID.begin(), playerID.end(), [](char c) {
        // Where char is signed, the byte 0xE3 would be -29 and count as below 0x20; the cast keeps
        // such non-ASCII bytes from being refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    if (controlInId)
        return Engine::Error::From(APIKeyError::BadPlayerId, "the player id holds a control character");
    // Decoded before anything is stored, so a bad key leaves the identity as it was.
    auto masked = Util::Base64::Decode(key);
    if (!masked) return Engine::Error::From(APIKeyError::BadKey, "the authorization key is not Base64");
    Bytes bytes = std::move(masked).Value();
    Util::CryptoUtil::Xor(bytes, StringUtil::StringToBytes(apiGuid));
    std::string commonKey = StringUtil::BytesToString(bytes);

    CheckAndExecuteInitialize();
    auto& main = ZelvinSaveData::Data();
    main.playerID = std::string(playerID);
    main.registerType = type;
    main.commonKey = commonKey;
    _saveData->Data().commonKey = std::move(commonKey);
    // Both saves are tried before either result is looked at, so one failing does not keep the
    // other from being written. On SaveFailed the new identity is already in use in memory.
    Engine::Status mainSaved = ZelvinSaveData::Save();
    Engine::Status storeSaved = _saveData->Save();
    if (!mainSaved) return Engine::Error::From(APIKeyError::SaveFailed, mainSaved.GetError().message);
    if (!storeSaved) return Engine::Error::From(APIKeyError::SaveFailed, storeSaved.GetError().message);
    return Engine::Success();
}

// The key has to go from both places: Initialize copies a key left in one of them back into the
// other. The player id and register type stay. Both steps run even if the first fails, and the
// store's error is reported first.
Engine::Status APIManager::DeleteAuthorization() {
    CheckAndExecuteInitialize();
    _sessionKey.clear();
    _saveData->Data().commonKey.clear();
    Engine::Status storeDeleted = _saveData->Delete();
    ZelvinSaveData::Data().commonKey.clear();
    Engine::Status mainSaved = ZelvinSaveData::Save();
    if (!storeDeleted) return Engine::Error::From(APIKeyError::SaveFailed, storeDeleted.GetError().message);
    if (!mainSaved) return Engine::Error::From(APIKeyError::SaveFailed, mainSaved.GetError().message);
    return Engine::Success();
}

// Takes off two masks, the common key and the GUID; XOR gives the same result in either order.
// _sessionKey is assigned only at the end, so a failure leaves the previous session in place.
Engine::Status APIManager::CreateSession(std::string_view sessionKey, std::string_view apiGuid) {
    CheckAndExecuteInitialize();
    const std::string& commonKey = _saveData->Data().commonKey;
    if (commonKey.empty()) return Engine::Error::From(APIKeyError::NoCommonKey, "no common key is stored");
    if (apiGuid.empty()) return Engine::Error::From(APIKeyError::NoGuid, "no GUID to unmask with");
    auto masked = Util::Base64::Decode(sessionKey);
    if (!masked) return Engine::Error::From(APIKeyError::BadKey, "the session key is not Base64");
    Bytes bytes = std::move(masked).Value();
    Util::CryptoUtil::Xor(bytes, StringUtil::StringToBytes(commonKey));
    Util::CryptoUtil::Xor(bytes, StringUtil::StringToBytes(apiGuid));
    _sessionKey = StringUtil::BytesToString(bytes);
    return Engine::Success();
}

// The expected signature is the Base64 text of an HMAC-SHA1 over the request id, keyed with the
// session key: 20 bytes, so 28 characters. It must be checked while the session key that signed it
// is still held.
bool APIManager::Validation(std::string_view requestID, std::string_view responseSignature) const {
    std::string expected = Util::Base64::Encode(Util::CryptoUtil::HMACSHA1(
        StringUtil::StringToBytes(_sessionKey), StringUtil::StringToBytes(requestID)));
    return SameText(expected, responseSignature);
}

// Swaps the halves of the id: "12345678" gives "56781234". With an odd length the last character
// is left out, so "12345" gives "3412". Any change here changes the key for both directions.
std::string APIManager::CreateCryptKey(std::string_view playerId) {
    std::size_t half = playerId.size() / 2;
    std::string seed(playerId.substr(half, half));
    seed += playerId.substr(0, half);
    return seed;
}

std::string APIManager::CreateCryptKey() const {
    return CreateCryptKey(ZelvinSaveData::Data().playerID);
}

// Until both ids are known there is nothing to seed the cipher with, so the data is returned as it
// came, and as a success. Otherwise the device id seeds the IV and the rearranged player id the
// key.
Engine::Result<Bytes> APIManager::EncryptData(ByteSpan data) {
    auto& save = ZelvinSaveData::Data();
    if (save.playerID.empty() || save.DeviceID().empty()) return Bytes(data.begin(), data.end());
    return EncryptData(data, save.DeviceID(), CreateCryptKey());
}

Engine::Result<Bytes> APIManager::DecryptData(ByteSpan data) {
    auto& save = ZelvinSaveData::Data();
    // Must stay the same test as in EncryptData, or one direction would use the cipher while the
    // other passes plain bytes.
    if (save.playerID.empty() || save.DeviceID().empty()) return Bytes(data.begin(), data.end());
    return DecryptData(data, save.DeviceID(), CreateCryptKey());
}

// The returned span points into _plainText, so it holds only until the next call, which overwrites
// or releases that buffer; a caller that needs the bytes longer must copy them.
Engine::Result<ByteSpan> APIManager::DecryptCipherText(std::string_view text) {
    // The last answer's plain text goes first; one far larger than usual is not kept.
    if (_plainText.capacity() > MAX_KEPT_RECEIVE_BUFFER) Bytes().swap(_plainText);
    auto& save = ZelvinSaveData::Data();
    if (save.playerID.empty() || save.DeviceID().empty()) {
        // DecodeInto writes through a bare pointer, so the room must be there beforehand.
        _plainText.resize(Util::Base64::DecodedCapacity(text.size()));
        auto decoded = Util::Base64::DecodeInto(text, _plainText.data());
        if (!decoded) return decoded.GetError();
        // Cuts the buffer to what was really written: the 8 characters "QUJDRA==" could stand for
        // 6 bytes but decode to 4.
        _plainText.resize(decoded.Value());
        return ByteSpan(_plainText);
    }
    if (auto status = Util::CryptoUtil::AESDecryptBase64(text, save.DeviceID(), CreateCryptKey(), _plainText);
        !status)
        return status.GetError();
    return ByteSpan(_plainText);
}

Engine::Result<Bytes> APIManager::EncryptData(ByteSpan data, std::string_view ivSeed,
                                              std::string_view keySeed) {
    return Util::CryptoUtil::AESEncrypt(data, ivSeed, keySeed);
}

Engine::Result<Bytes> APIManager::DecryptData(ByteSpan data, std::string_view ivSeed,
                                              std::string_view keySeed) {
    // Byte-exact: the answer's bytes become text only where the JSON reader takes them.
    return Util::CryptoUtil::AESDecryptBytes(data, ivSeed, keySeed);
}

// Compares addresses, not contents: two separate requests with equal data count as different.
bool APIManager::Contains(const IAPIRequest& request) const {
    return std::any_of(_requests.begin(), _requests.end(),
                       [&](const RequestPtr& r) { return r.get() == &request; });
}

void APIManager::AddRequest(const RequestPtr& request) {
    if (Contains(*request)) return;
    // Listed before it is queued, because the unit's action takes a request missing from the list
    // as finished.
    _requests.push_back(request);
    Util::OrderUpdateRequest unit;
    unit.priority = request->priority();
    unit.param = request;
    std::weak_ptr<APIManager*> self = _self;
    // The any_cast needs param to hold exactly a RequestPtr, as set above; another pointer type
    // would throw.
    unit.enterAction = [self](const std::any& param) {
        if (auto alive = self.lock()) (*alive)->StartConnect(std::any_cast<const RequestPtr&>(param));
    };
    // True while the request is still listed; it turns false once RemoveRequest has taken it off
    // or the manager is gone.
    unit.action = [self](const std::any& param) {
        auto alive = self.lock();
        return alive && (*alive)->Contains(*std::any_cast<const RequestPtr&>(param));
    };
    _executer.AddRequest(std::move(unit));
}

// Keeps exceptions out of the queue. Without the catch, a request that failed halfway would stay
// listed, hold its slot and never report to its caller.
void APIManager::StartConnect(const RequestPtr& request) {
    try {
        Connect(request);
        return;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    } catch (...) {
        Engine::Debug::LogException(std::string_view("unknown exception while starting a request"));
    }
    // A request that already left the queue has had its callbacks.
    if (Contains(*request)) FailUnsent(*request);
}

// Removal comes first, so handlers get the post-connect event before the error. UNKNOWN_ERROR is
// -1, outside the codes IsZelvinHandleError picks out, so the failure takes the ordinary error
// route.
void APIManager::FailUnsent(IAPIRequest& request) {
    RemoveRequest(request);
    OnAPIError(request, APIErrorResponseData(static_cast<int>(APIErrorCode::UNKNOWN_ERROR),
                                             std::string(Networking::API::UNKNOWN_ERROR_MESSAGE)));
}

void APIManager::Connect(const RequestPtr& request) {
    CheckAndExecuteInitialize();
    // Offline, only the handlers are told, and not even they if the delegator ignores errors; the
    // request's own error callback is not called. RemoveRequest still raises the post-connect
    // event, though no pre-connect event came before it.
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
        RemoveRequest(*request);
        if (!request->delegator().ignoreError()) _handlerContainer.InvokeNotReachableCallBack(*request);
        return;
    }
    if (request->bodyError()) {
        // The body could not be made: nothing is sent and the failure takes the error route.
        FailUnsent(*request);
        return;
    }
    // Done here and not when queueing, so a session created while the request waited is the one
    // used.
    _requestFactory->SettingHeaderPreConnect(*request, _sessionKey);
    // Raised before the connector is made: APIConnector copies the headers and data in its
    // constructor, so a handler's later change to the request would not be sent.
    _handlerContainer.InvokePreConnectCallBack(*request);
    auto connector = _factory->CreateConnector(request);
    if (interruptHandler) interruptHandler->InterruptconnecterInitialize(*connector);
    std::weak_ptr<APIManager*> self = _self;
    if (auto http = connector->connector()) {
        // Lends the transport a used buffer to save an allocation; the callback below brings it
        // back for a later request.
        http->SetReceiveBuffer(TakeReceiveBuffer());
        http->SetBufferReturn([self](Bytes buffer) {
            if (auto alive = self.lock()) (*alive)->KeepReceiveBuffer(std::move(buffer));
        });
    }
    connector->Send(
        [self](const RequestPtr& r, const Networking::HTTP::ResponseData& response) {
            if (auto alive = self.lock()) (*alive)->OnConnectFinished(r, response);
        },
        [self](const RequestPtr& r, const Networking::HTTP::ErrorResponseData& response) {
            if (auto alive = self.lock()) (*alive)->OnConnectError(r, response);
        });
}

// Erasing drops the list's share of the request, yet the request is still passed to the handlers
// afterwards, so the caller must hold a share of its own.
void APIManager::RemoveRequest(IAPIRequest& request) {
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const RequestPtr& r) { return r.get() == &request; });
    if (it != _requests.end()) _requests.erase(it);
    // The slot is free at once; a waiting request starts once the answer's callbacks have run.
    _executer.ExecuteUpdate();
    _handlerContainer.InvokePostConnectCallBack(request);
}

Bytes APIManager::TakeReceiveBuffer() {
    // Nothing kept yet is a normal case, and the connection starts with an empty buffer.
    if (_receiveBuffers.empty()) return {};
    Bytes buffer = std::move(_receiveBuffers.back());
    _receiveBuffers.pop_back();
    return buffer;
}

void APIManager::KeepReceiveBuffer(Bytes buffer) {
    // One per connection at most, and none so large that keeping it would hold much memory.
    if (buffer.capacity() > MAX_KEPT_RECEIVE_BUFFER ||
        _receiveBuffers.size() >= static_cast<std::size_t>(MAX_CONNECTION))
        return;
    _receiveBuffers.push_back(std::move(buffer));
}

void APIManager::OnConnectFinished(const RequestPtr& request,
                                   const Networking::HTTP::ResponseData& response) {
    // Taken off before the answer is read, so code run from the callbacks can add the same request
    // object again without AddRequest ignoring it.
    RemoveRequest(*request);
    std::weak_ptr<APIManager*> self = _self;
    request->OnHTTPReceived(response, [self](IAPIRequest& r, const APIErrorResponseData& error) {
        if (auto alive = self.lock()) (*alive)->OnAPIError(r, error);
    });
    // On an error the callback given above takes the error route, so the success steps are left
    // out.
    if (!request->isError()) {
        // The clock is set before the callbacks, which thus already see the server's time. An
        // unreadable time is only logged, and the answer still counts as a success.
        if (auto reset = GameDateTime::Reset(request->responseTime()); !reset)
            Engine::Debug::LogWarning("server time unreadable, the game clock keeps its offset: " +
                                      reset.GetError().message);
        // Handlers come before the request's own callback, because their joint vote is handed to
        // it.
        bool skip = _handlerContainer.InvokeAPISuccessCallBack(*request);
        request->InvokeSuccessReceivedCallBack(skip);
    }
    // The callbacks may have destroyed the manager.
    if (auto alive = self.lock()) (*alive)->StartWaitingRequests();
}

// While isStopUpdateRequest is set nothing is started here, and waiting requests stay queued.
void APIManager::StartWaitingRequests() {
    // A queued request goes out from the answer before it, not a frame later.
    if (!_executer.isStopUpdateRequest) _executer.UpdateRequest();
}

// An error built from a transport failure has result 0, which leads OnAPIError to the ordinary
// error route.
void APIManager::OnConnectError(const RequestPtr& request,
                                const Networking::HTTP::ErrorResponseData& response) {
    RemoveRequest(*request);
    std::weak_ptr<APIManager*> self = _self;
    OnAPIError(*request, request->CreateAPIErrorResponse(response));
    if (auto alive = self.lock()) (*alive)->StartWaitingRequests();
}

// Both ends of the partial range count: 9100 and 9199 are true, 9200 is false. SESSION_EXPIRED
// (102200) is not listed, so it is reported as an ordinary error.
bool APIManager::IsZelvinHandleError(int errorCode) {
    return errorCode == static_cast<int>(APIErrorCode::RESOURCE_UPDATE) ||
           errorCode == static_cast<int>(APIErrorCode::MAINTENANCE) ||
           errorCode == static_cast<int>(APIErrorCode::APPLICATION_UPDATE) ||
           (errorCode >= static_cast<int>(APIErrorCode::PARTIAL_MAINTENANCE_RANGE_BEGIN) &&
            errorCode <= static_cast<int>(APIErrorCode::PARTIAL_MAINTENANCE_RANGE_END));
}

// The picked codes go to the handlers alone: the request's own error callback is not called and
// ignoreError is not asked.
void APIManager::OnAPIError(IAPIRequest& request, const APIErrorResponseData& error) {
    if (IsZelvinHandleError(error.result)) {
        InvokeZelvinHandleErrorCallBack(request, error);
        return;
    }
    InvokeErrorCallBack(request, error);
}

void APIManager::InvokeErrorCallBack(IAPIRequest& request, const APIErrorResponseData& error) {
    // Asked before ignoreError is looked at, so handlers hear of the error even when the request
    // ignores it.
    bool skip = _handlerContainer.InvokeAPIErrorCallBack(request, error);
    skip = skip || request.delegator().ignoreError();
    request.InvokeErrorCallBack(error, skip);
}

// Relies on OnAPIError having filtered the code. A code added to IsZelvinHandleError without a
// case here would be reported as partial maintenance.
void APIManager::InvokeZelvinHandleErrorCallBack(IAPIRequest& request, const APIErrorResponseData& error) {
    const std::string& message = error.message();
    switch (static_cast<APIErrorCode>(error.result)) {
        case APIErrorCode::RESOURCE_UPDATE:
            _handlerContainer.InvokeResourcesUpdateCallBack(request, message);
            return;
        case APIErrorCode::MAINTENANCE:
            _handlerContainer.InvokeMaintenanceCallBack(request, message);
            return;
        case APIErrorCode::APPLICATION_UPDATE:
            _handlerContainer.InvokeApplicationUpdateCallBack(request, message);
            return;
        // Reached by 9100 to 9199; most of these, such as 9105, have no enumerator, so the plain
        // number is passed on for handlers to tell them apart.
        default:
            _handlerContainer.InvokePartialMaintenanceCallBack(request, error.result, message);
            return;
    }
}

}  // namespace Zelvin::Game
