#include "net/api/messages/QuestCancelRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::QuestCancelRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(QuestCancelPost, eventId)

}  // namespace API

API::QuestCancelRequest::QuestCancelRequest() = default;
API::QuestCancelRequest::~QuestCancelRequest() = default;
