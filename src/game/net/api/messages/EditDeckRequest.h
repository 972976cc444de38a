#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/UserResponse.h"

namespace API {

struct EditDeckPost {
    int masterId = 0;
    std::string name;
    int deckNo = 0;
    std::vector<int> userCardIdList;
};
ENGINE_JSON_RECORD_DECLARE(EditDeckPost)

// "deck/edit": saves a team; the card list always has five entries, the leader first.
class EditDeckRequest final : public Zelvin::Networking::API::JsonAPIRequest<EditDeckPost, UserResponse> {
public:
    EditDeckRequest();
    ~EditDeckRequest() override;

    static constexpr std::string_view API_NAME = "deck/edit";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::EditDeckRequest)
