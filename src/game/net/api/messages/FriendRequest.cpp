#include "net/api/messages/FriendRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendRequest)
