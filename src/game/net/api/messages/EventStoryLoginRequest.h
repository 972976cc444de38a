/*
 * Describes the eventstory/login call: an event id goes out, and a ranking and rewards may come
 * back. On receipt the posted id is written onto the returned player state.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Event {

struct EventStoryLoginPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(EventStoryLoginPost)

class EventStoryLoginResponse : public ResponseBase {
public:
    // Both fields are optional, so test them before reading. The type is fully qualified because
    // the member has the same name.
    std::optional<::API::Event::Ranking> Ranking;
    std::optional<std::vector<::Logic::Reward>> Reward;
};
ENGINE_JSON_RECORD_DERIVED(EventStoryLoginResponse, ResponseBase, Ranking, Reward)

// "eventstory/login": the story event login; the answer's event rows carry the post's event id.
class EventStoryLoginRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<EventStoryLoginPost, EventStoryLoginResponse> {
public:
    EventStoryLoginRequest();
    ~EventStoryLoginRequest() override;

    static constexpr std::string_view API_NAME = "eventstory/login";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              EventStoryLoginResponse& response) override {
        // The id comes from the post, not the answer: a login for event 12 stamps 12 on the quest
        // and battle rows. A null User is skipped and still gives success.
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API::Event

CLIENT_ENDPOINT_EXTERN(::API::Event::EventStoryLoginRequest)
