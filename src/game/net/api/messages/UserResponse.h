#pragma once

#include <optional>
#include <string>

#include "Json/Json.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// The answer of the endpoints that only return the changed player state.
struct UserPost {
    std::shared_ptr<::User> User;
};
ENGINE_JSON_RECORD_DECLARE(UserPost)

class UserResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(UserResponse, ResponseBase)

}  // namespace API
