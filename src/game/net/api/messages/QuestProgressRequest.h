#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct QuestProgressPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(QuestProgressPost)

class QuestProgressResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(QuestProgressResponse, ResponseBase)

// "quest/main/progress": the quest progress of the player. The answer's event rows carry the post's event id.
class QuestProgressRequest
    : public Zelvin::Networking::API::JsonAPIRequest<QuestProgressPost, QuestProgressResponse> {
public:
    QuestProgressRequest();
    ~QuestProgressRequest() override;

    static constexpr std::string_view API_NAME = "quest/main/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              QuestProgressResponse& response) override {
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::QuestProgressRequest)
