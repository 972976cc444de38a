#include "net/api/messages/CardByeRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardByeRequest)
