#include "net/api/messages/QuestProgressRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::QuestProgressRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(QuestProgressPost, eventId)

}  // namespace API

API::QuestProgressRequest::QuestProgressRequest() = default;
API::QuestProgressRequest::~QuestProgressRequest() = default;
