/*
 * Instantiates the eventstory/login endpoint and registers eventId for JSON; the response hook is
 * inline in the header.
 */
#include "net/api/messages/EventStoryLoginRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryLoginRequest)

namespace API::Event {

ENGINE_JSON_RECORD_DEFINE(EventStoryLoginPost, eventId)

}  // namespace API::Event

API::Event::EventStoryLoginRequest::EventStoryLoginRequest() = default;
API::Event::EventStoryLoginRequest::~EventStoryLoginRequest() = default;
