#include "net/api/messages/SessionCreateRequest.h"

#include "Base/Debug.h"
#include "net/api/APIManager.h"
#include "net/api/messages/KeyHooks.h"

namespace API {

Engine::Status SessionCreateRequest::OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                                                SessionCreateResponse&) {
    auto key = Detail::KeyHeader(headers, Zelvin::Networking::API::RESPONSE_HEADER_SESSION_KEY);
    if (!key) return key.GetError();
    auto stored = Zelvin::Game::APIManager::Instance().CreateSession(key.Value(), guid());
    if (!stored &&
        stored.GetError().Code<Zelvin::Game::APIKeyError>() == Zelvin::Game::APIKeyError::NoCommonKey) {
        // No session without a common key: the session key stays as it was, and requests that
        // need one are refused by their creators.
        Engine::Debug::LogWarning("login answered while no common key is stored; no session was opened");
        return Engine::Success();
    }
    return stored;
}

}  // namespace API

CLIENT_ENDPOINT_GUID_INSTANTIATE(::API::SessionCreateRequest)

API::SessionCreateRequest::SessionCreateRequest() = default;
API::SessionCreateRequest::~SessionCreateRequest() = default;
