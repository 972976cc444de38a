#include "net/api/messages/FriendSearchRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendSearchRequest)
