#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct QuestCancelPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(QuestCancelPost)

class QuestCancelResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(QuestCancelResponse, ResponseBase)

// "quest/main/cancel": gives up an interrupted stage. The answer's event rows carry the post's event id.
class QuestCancelRequest
    : public Zelvin::Networking::API::JsonAPIRequest<QuestCancelPost, QuestCancelResponse> {
public:
    QuestCancelRequest();
    ~QuestCancelRequest() override;

    static constexpr std::string_view API_NAME = "quest/main/cancel";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              QuestCancelResponse& response) override {
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::QuestCancelRequest)
