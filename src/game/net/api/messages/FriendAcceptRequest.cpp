/*
 * Instantiates the friend accept endpoint and defines the request's defaulted constructor and
 * destructor.
 */
#include "net/api/messages/FriendAcceptRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FriendAcceptRequest)

API::FriendAcceptRequest::FriendAcceptRequest() = default;
API::FriendAcceptRequest::~FriendAcceptRequest() = default;
