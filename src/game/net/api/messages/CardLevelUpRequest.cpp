#include "net/api/messages/CardLevelUpRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardLevelUpRequest)
