#include "net/api/messages/EventStoryRankingRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Event::EventStoryRankingRequest)
