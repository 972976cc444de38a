/*
 * Instantiates the chara/quest endpoint and registers charaId as the JSON field of its post.
 */
#include "net/api/messages/CharaQuestRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaQuestRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CharaQuestPost, charaId)

}  // namespace API

API::CharaQuestRequest::CharaQuestRequest() = default;
API::CharaQuestRequest::~CharaQuestRequest() = default;
