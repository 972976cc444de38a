#include "net/api/messages/FriendHistoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendHistoryRequest)
