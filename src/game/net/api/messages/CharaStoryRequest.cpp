/*
 * Instantiates the story/love/read endpoint and registers the story and character ids for JSON.
 */
#include "net/api/messages/CharaStoryRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CharaStoryRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CharaStoryPost, storyId, charaId)

}  // namespace API

API::CharaStoryRequest::CharaStoryRequest() = default;
API::CharaStoryRequest::~CharaStoryRequest() = default;
