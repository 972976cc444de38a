#include "net/api/messages/RecoveryItemRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::RecoveryItemRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(RecoveryItemPost, itemId, number, isEvent)
ENGINE_JSON_RECORD_DEFINE(RecoveryItemResponse, User)

}  // namespace API

API::RecoveryItemRequest::RecoveryItemRequest() = default;
API::RecoveryItemRequest::~RecoveryItemRequest() = default;
