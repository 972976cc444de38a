/*
 * Describes the deck/name call, which posts a team's new name and is answered by the shared
 * UserResponse.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/UserResponse.h"

namespace API {

// Has no card list, unlike EditDeckPost, so a rename does not need the team's members.
struct EditDeckNamePost {
    int masterId = 0;
    std::string name;
    int deckNo = 0;
};
ENGINE_JSON_RECORD_DECLARE(EditDeckNamePost)

// "deck/name": renames a team.
class EditDeckNameRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<EditDeckNamePost, UserResponse> {
public:
    EditDeckNameRequest();
    ~EditDeckNameRequest() override;

    static constexpr std::string_view API_NAME = "deck/name";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::EditDeckNameRequest)
