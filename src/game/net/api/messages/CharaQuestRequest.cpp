#include "net/api/messages/CharaQuestRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaQuestRequest)
