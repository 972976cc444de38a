/*
 * Defines the JSON record of the player id list and the request's defaulted constructor and
 * destructor.
 */
#include "net/api/messages/FriendRequestRequest.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(FriendRequestPost, targetPlayerIdList)

}  // namespace API

API::FriendRequestRequest::FriendRequestRequest() = default;
API::FriendRequestRequest::~FriendRequestRequest() = default;
