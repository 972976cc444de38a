#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct PatrolPost {
    int typeId = 0;
    int stageId = 0;
    int consumeNumber = 0;
};
ENGINE_JSON_RECORD_DECLARE(PatrolPost)

class PatrolResponse : public ResponseBase {
public:
    std::optional<std::vector<::Logic::Reward>> Reward;
};
ENGINE_JSON_RECORD_DERIVED(PatrolResponse, ResponseBase, Reward)

// "treasure/view": the current patrol state.
class PatrolViewRequest final : public Zelvin::Networking::API::JsonAPIRequest<PatrolPost, PatrolResponse> {
public:
    PatrolViewRequest();
    ~PatrolViewRequest() override;

    static constexpr std::string_view API_NAME = "treasure/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PatrolViewRequest)
