/*
 * Describes the memory/story/eventProgress call, which posts one id and reads the answer as
 * MemoryGetResponse from MemoryView.h.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/MemoryView.h"

namespace API::Memory {

// The one field serves both events and chapters, and the post has no flag to say which is meant.
struct EventProgressPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(EventProgressPost)

// "memory/story/eventProgress": the story progress of an event or chapter.
class EventProgress final
    : public Zelvin::Networking::API::JsonAPIRequest<EventProgressPost, MemoryGetResponse> {
public:
    EventProgress();
    ~EventProgress() override;

    static constexpr std::string_view API_NAME = "memory/story/eventProgress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::EventProgress)
