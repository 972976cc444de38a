#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct PotentialPost {
    int userCardId = 0;
    int depth = 0;
    int position = 0;
    bool useDiamond = false;
};
ENGINE_JSON_RECORD_DECLARE(PotentialPost)

class PotentialResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(PotentialResponse, ResponseBase)

// "card/potential": opens a cell of the potential board.
class PotentialRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<PotentialPost, PotentialResponse> {
public:
    PotentialRequest();
    ~PotentialRequest() override;

    static constexpr std::string_view API_NAME = "card/potential";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PotentialRequest)
