/*
 * Declares the typed request that posts a list of kind ids and an ordering to "present/find" and
 * receives a UserResponse.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/UserResponse.h"

namespace API {

struct PresentPost {
    // Both fields start empty and nothing here checks them, so the caller fills them before
    // sending.
    std::vector<int> kindIdList;
    std::string orderBy;
};
ENGINE_JSON_RECORD_DECLARE(PresentPost)

// "present/find": lists the presents of some kinds.
class UserPresentRequest final : public Zelvin::Networking::API::JsonAPIRequest<PresentPost, UserResponse> {
public:
    UserPresentRequest();
    ~UserPresentRequest() override;

    static constexpr std::string_view API_NAME = "present/find";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::UserPresentRequest)
