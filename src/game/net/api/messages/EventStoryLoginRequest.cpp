#include "net/api/messages/EventStoryLoginRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryLoginRequest)
