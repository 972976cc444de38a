/*
 * Instantiates the friend history endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/FriendHistoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendHistoryRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(FriendHistoryPost, friendActivityId)

}  // namespace API

API::FriendHistoryRequest::FriendHistoryRequest() = default;
API::FriendHistoryRequest::~FriendHistoryRequest() = default;
