/*
 * Instantiates the friend/gift endpoint and registers the target player and gift lists for JSON.
 */
#include "net/api/messages/FrienGiftRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::FrienGiftRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(FriendGiftPost, targetPlayerIdList, giftIdList)

}  // namespace API

API::FrienGiftRequest::FrienGiftRequest() = default;
API::FrienGiftRequest::~FrienGiftRequest() = default;
