/*
 * Defines the defaulted constructor and destructor of the reject call.
 */
#include "net/api/messages/FriendRequestRejectRequest.h"

API::FriendRequestRejectRequest::FriendRequestRejectRequest() = default;
API::FriendRequestRejectRequest::~FriendRequestRejectRequest() = default;
