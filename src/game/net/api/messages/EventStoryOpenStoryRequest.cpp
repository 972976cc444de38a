/*
 * Instantiates the eventstory/openstory endpoint and registers the event and story ids for JSON;
 * the response hook is inline in the header.
 */
#include "net/api/messages/EventStoryOpenStoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryOpenStoryRequest)

namespace API::Event {

ENGINE_JSON_RECORD_DEFINE(EventStoryOpenStoryPost, eventId, storyId)

}  // namespace API::Event

API::Event::EventStoryOpenStoryRequest::EventStoryOpenStoryRequest() = default;
API::Event::EventStoryOpenStoryRequest::~EventStoryOpenStoryRequest() = default;
