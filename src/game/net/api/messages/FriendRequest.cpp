/*
 * Instantiates the friend list endpoint and defines its empty post record.
 */
#include "net/api/messages/FriendRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(FriendPost)

}  // namespace API

API::FriendRequest::FriendRequest() = default;
API::FriendRequest::~FriendRequest() = default;
