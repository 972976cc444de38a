/*
 * Defines the defaulted constructor and destructor of the cancel call.
 */
#include "net/api/messages/FriendRequestCancelRequest.h"

API::FriendRequestCancelRequest::FriendRequestCancelRequest() = default;
API::FriendRequestCancelRequest::~FriendRequestCancelRequest() = default;
