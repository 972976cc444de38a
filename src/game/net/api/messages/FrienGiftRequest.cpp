#include "net/api/messages/FrienGiftRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FrienGiftRequest)
