#include "net/api/messages/FriendAcceptRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendAcceptRequest)
