#include "net/api/messages/QuestProgressRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::QuestProgressRequest)
