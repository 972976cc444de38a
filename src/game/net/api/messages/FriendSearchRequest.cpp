/*
 * Instantiates the friend search endpoint, defines the JSON record of its two-field post and the
 * request's defaulted constructor and destructor.
 */
#include "net/api/messages/FriendSearchRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendSearchRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(FriendSearchPost, type, value)

}  // namespace API

API::FriendSearchRequest::FriendSearchRequest() = default;
API::FriendSearchRequest::~FriendSearchRequest() = default;
