#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Present.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct PresentReceivePost {
    std::vector<int> userPresentIdList;
};
ENGINE_JSON_RECORD_DECLARE(PresentReceivePost)

class RewardResponse : public ResponseBase {
public:
    std::optional<std::vector<::Logic::Present>> Reward;
};
ENGINE_JSON_RECORD_DERIVED(RewardResponse, ResponseBase, Reward)

// "present/receive": receives presents.
class PresentReceiveRequesst final
    : public Zelvin::Networking::API::JsonAPIRequest<PresentReceivePost, RewardResponse> {
public:
    PresentReceiveRequesst();
    ~PresentReceiveRequesst() override;

    static constexpr std::string_view API_NAME = "present/receive";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PresentReceiveRequesst)
