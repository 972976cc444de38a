#include "net/api/messages/QuestCancelRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::QuestCancelRequest)
