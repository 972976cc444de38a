/*
 * Handles the answer to "user/entry": checks that it names a player, takes the common key from the
 * headers and stores both. Each check returns its error before SetRegisterInfo, so a bad answer
 * changes no stored registration.
 */
#include "net/api/messages/UserRegisterRequest.h"

#include "net/api/APIManager.h"
#include "net/api/messages/KeyHooks.h"

namespace API {

Engine::Status UserRegisterRequest::OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                                               UserRegisterResponse& response) {
    // The id comes first, since a key cannot be stored without its player. A missing User and an
    // empty playerId fail alike.
    if (!response.User || response.User->playerId.empty())
        return Engine::Error{1, "the answer has no player id"};
    auto key = Detail::KeyHeader(headers, Zelvin::Networking::API::RESPONSE_HEADER_AUTHORIZATION_KEY);
    if (!key) return key.GetError();
    return Detail::KeyStored(Zelvin::Game::APIManager::Instance().SetRegisterInfo(
        response.User->playerId, key.Value(), guid(), Zelvin::Game::SaveData::REGISTER_TYPE::REGISTER));
}

}  // namespace API

CLIENT_ENDPOINT_GUID_INSTANTIATE(::API::UserRegisterRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(UserRegisterPost, nickName, lastName, firstName)
ENGINE_JSON_RECORD_DEFINE(UserRegisterUser, playerId)

}  // namespace API

API::UserRegisterRequest::UserRegisterRequest() = default;
API::UserRegisterRequest::~UserRegisterRequest() = default;
