/*
 * Instantiates the card/sell endpoint and registers userCardIdList as its post's JSON field.
 */
#include "net/api/messages/CardByeRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardByeRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CardByePost, userCardIdList)

}  // namespace API

API::CardByeRequest::CardByeRequest() = default;
API::CardByeRequest::~CardByeRequest() = default;
