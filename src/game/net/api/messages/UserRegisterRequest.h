#pragma once

#include <optional>
#include <string>

#include "Json/Json.h"
#include "net/api/APIResponseDataBase.h"
#include "net/api/JsonAPIRequestWithGUID.h"

namespace API {

// The names the player typed on the registration page.
struct UserRegisterPost {
    std::string nickName;
    std::string lastName;
    std::string firstName;
};
ENGINE_JSON_RECORD_DECLARE(UserRegisterPost)

struct UserRegisterUser {
    // The player id the server assigned.
    std::string playerId;
};
ENGINE_JSON_RECORD_DECLARE(UserRegisterUser)

class UserRegisterResponse : public Zelvin::Networking::API::APIResponseDataBase {
public:
    std::optional<UserRegisterUser> User;
};
ENGINE_JSON_RECORD_DERIVED(UserRegisterResponse, Zelvin::Networking::API::APIResponseDataBase, User)

// "user/entry": registers a new player. A good answer stores the new player id, the register
// type and the common key before any callback runs.
class UserRegisterRequest final
    : public Zelvin::Networking::API::JsonAPIRequestWithGUID<UserRegisterPost, UserRegisterResponse> {
public:
    UserRegisterRequest();
    ~UserRegisterRequest() override;

    static constexpr std::string_view API_NAME = "user/entry";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doValidation() const override { return false; }
    [[nodiscard]] bool doCheckResourcesVersion() const override { return false; }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                              UserRegisterResponse& response) override;
};

}  // namespace API

CLIENT_ENDPOINT_GUID_EXTERN(::API::UserRegisterRequest)
