/*
 * Defines the defaulted constructor and destructor of the friend release call.
 */
#include "net/api/messages/FriendReleaseRequest.h"

API::FriendReleaseRequest::FriendReleaseRequest() = default;
API::FriendReleaseRequest::~FriendReleaseRequest() = default;
