#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"
#include "model/User.h"
#include "net/api/APIResponseDataBase.h"
#include "net/api/Gift.h"

namespace API {

// A notice the server attaches to a good answer; `type` names its kind.
struct Notice {
    std::string type;
};
ENGINE_JSON_RECORD_DECLARE(Notice)

// The base of most answers. Each member is none when the answer lacks it.
class ResponseBase : public Zelvin::Networking::API::APIResponseDataBase {
public:
    std::shared_ptr<::User> User;
    std::optional<std::vector<::API::Notice>> Notice;
    std::optional<std::vector<::API::Gift>> Gift;
};
ENGINE_JSON_RECORD_DERIVED(ResponseBase, Zelvin::Networking::API::APIResponseDataBase, User, Notice, Gift)

}  // namespace API
