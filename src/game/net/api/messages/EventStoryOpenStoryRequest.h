/*
 * Describes the eventstory/openstory call, which posts an event id and a story id. The answer adds
 * no fields to ResponseBase; its player state is stamped on receipt.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Event {

struct EventStoryOpenStoryPost {
    int eventId = 0;
    int storyId = 0;
};
ENGINE_JSON_RECORD_DECLARE(EventStoryOpenStoryPost)

class EventStoryOpenStoryResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(EventStoryOpenStoryResponse, ResponseBase)

// "eventstory/openstory": opens an event story with tickets; the answer's event rows carry the post's event
// id.
class EventStoryOpenStoryRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<EventStoryOpenStoryPost, EventStoryOpenStoryResponse> {
public:
    EventStoryOpenStoryRequest();
    ~EventStoryOpenStoryRequest() override;

    static constexpr std::string_view API_NAME = "eventstory/openstory";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              EventStoryOpenStoryResponse& response) override {
        // Uses the same stamp as the story login, so both calls leave event rows in the same form.
        // storyId plays no part, and the status is success even with a null User.
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API::Event

CLIENT_ENDPOINT_EXTERN(::API::Event::EventStoryOpenStoryRequest)
