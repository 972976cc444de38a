#include "net/api/messages/StoryRead.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::StoryRead)

namespace API {

ENGINE_JSON_RECORD_DEFINE(StoryReadPost, storyId)

}  // namespace API

API::StoryRead::StoryRead() = default;
API::StoryRead::~StoryRead() = default;
