#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/PotentialD.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct PotentialDataPost {
    std::vector<int> userCardIdList;
};
ENGINE_JSON_RECORD_DECLARE(PotentialDataPost)

class PotentialDataResponse : public ResponseBase {
public:
    std::optional<::Logic::PotentialD> Potential;
};
ENGINE_JSON_RECORD_DERIVED(PotentialDataResponse, ResponseBase, Potential)

// "card/piece": the potential boards of cards; no screen sends it.
class PotentialDataRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<PotentialDataPost, PotentialDataResponse> {
public:
    PotentialDataRequest();
    ~PotentialDataRequest() override;

    static constexpr std::string_view API_NAME = "card/piece";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PotentialDataRequest)
