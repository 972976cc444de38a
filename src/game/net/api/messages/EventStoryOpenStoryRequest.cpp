#include "net/api/messages/EventStoryOpenStoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryOpenStoryRequest)
