/*
 * Instantiates the memory/story/eventProgress endpoint and registers eventId as the JSON field of
 * its post.
 */
#include "net/api/messages/EventProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Memory::EventProgress)

namespace API::Memory {

ENGINE_JSON_RECORD_DEFINE(EventProgressPost, eventId)

}  // namespace API::Memory

API::Memory::EventProgress::EventProgress() = default;
API::Memory::EventProgress::~EventProgress() = default;
