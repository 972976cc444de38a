/*
 * Handles the answer to "user/authorize": takes the new common key from the response headers and
 * stores it for the player id already in the save data. A missing key ends the hook with that
 * error before anything is stored.
 */
#include "net/api/messages/UserAuthRequest.h"

#include "net/api/APIManager.h"
#include "net/api/messages/KeyHooks.h"

namespace API {

Engine::Status UserAuthRequest::OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                                           UserAuthResponse&) {
    auto key = Detail::KeyHeader(headers, Zelvin::Networking::API::RESPONSE_HEADER_AUTHORIZATION_KEY);
    if (!key) return key.GetError();
    // The stored player id, not the answer's.
    std::string playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    // Saved with register type INHERITANCE, where UserRegisterRequest uses REGISTER.
    return Detail::KeyStored(Zelvin::Game::APIManager::Instance().SetRegisterInfo(
        playerId, key.Value(), guid(), Zelvin::Game::SaveData::REGISTER_TYPE::INHERITANCE));
}

}  // namespace API

CLIENT_ENDPOINT_GUID_INSTANTIATE(::API::UserAuthRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(UserAuthPost)
ENGINE_JSON_RECORD_DEFINE(UserAuthUser, playerId)

}  // namespace API

API::UserAuthRequest::UserAuthRequest() = default;
API::UserAuthRequest::~UserAuthRequest() = default;
